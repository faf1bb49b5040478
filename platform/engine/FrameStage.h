#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// The stages of one frame. kFrameStages below is their order.
enum class FrameStage {
    Clocks,
    Input,
    PointerDispatch,
    Start,
    Update,
    Physics,
    Timers,
    Tweens,
    AfterUpdate,
    Devices,
    Render,
    EndOfFrame,
    Destruction,
};

struct FrameStageEntry {
    FrameStage stage;
    std::string_view name;
    // The services ticked in this stage, by class name, in the order they tick.
    std::array<std::string_view, 2> services;
};

// The one statement of the frame order: Engine::Step runs these stages top to bottom, and a service ticks
// only in the stage that names it.
inline constexpr std::array<FrameStageEntry, 13> kFrameStages{{
    // Everything below reads this frame's time; a finished background scene load activates here.
    {FrameStage::Clocks, "clocks", {}},
    // Raw events become this frame's touches and keys.
    {FrameStage::Input, "input", {}},
    // UI takes the pointer first; a press it does not take is ray-picked onto colliders.
    {FrameStage::PointerDispatch, "pointer dispatch", {"EventSystem", "PointerPicking"}},
    // Components created since the last frame start before their first Update.
    {FrameStage::Start, "start", {}},
    // Every started component's per-frame step, in creation order.
    {FrameStage::Update, "update", {}},
    // Bodies move with the velocity the game has just set.
    {FrameStage::Physics, "physics", {"PhysicsWorld"}},
    // Delayed calls and routine waits that are due; none registered in this frame.
    {FrameStage::Timers, "timers", {}},
    // After timers, so a tween started by a timer waits for the next frame.
    {FrameStage::Tweens, "tweens", {"TweenService"}},
    // Late steps see the frame's final positions (the camera brain blends); particles follow their
    // emitters; the publisher SDK sends what the frame reported.
    {FrameStage::AfterUpdate, "late update", {"ParticleSimulation", "PublisherSdk"}},
    // Audio voices and haptic pulses advance by the frame's time, once the game has asked for this frame's.
    {FrameStage::Devices, "devices", {"AudioService", "HapticsService"}},
    // Draw what the frame settled on.
    {FrameStage::Render, "render", {"GlRenderer"}},
    // Routines waiting for the end of the frame see the rendered state.
    {FrameStage::EndOfFrame, "end of frame", {}},
    // Objects destroyed during the frame go last, so every stage above saw them intact.
    {FrameStage::Destruction, "destruction", {}},
}};

inline constexpr std::size_t kFrameStageCount = kFrameStages.size();

// Where `stage` sits in kFrameStages.
constexpr std::size_t StageIndex(FrameStage stage) { return static_cast<std::size_t>(stage); }

static_assert([] {
    for (std::size_t i = 0; i < kFrameStageCount; ++i) {
        if (StageIndex(kFrameStages[i].stage) != i) return false;
    }
    return true;
}(), "kFrameStages lists every stage once, in the order of the enum");

}  // namespace engine
