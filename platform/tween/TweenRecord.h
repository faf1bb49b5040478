#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "platform/engine/Handles.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace engine {

// Which engine table a tween's target handle lives in; None for a value the caller keeps alive.
enum class TargetKind : std::uint8_t { None, Object, Component };

enum class TweenState : std::uint8_t { Waiting, Playing, Dead };

struct TweenRecord;
using ErasedFunction = void (*)();
// Writes the value at eased progress into the subject; false when the tween can no longer run.
using TweenApply = bool (*)(TweenRecord& record, void* subject, float eased);

// The data of one tween that a frame touches, kept small and trivially copyable so the service advances
// tens of thousands in one pass and compacts its arrays with plain copies.
struct TweenRecord {
    static constexpr std::size_t kPayloadSize = 32;

    TweenApply apply = nullptr;
    PoolId target;
    alignas(8) std::byte payload[kPayloadSize]{};
    float position = 0;  // seconds into the current cycle; below 0 while the delay runs
    float duration = 0;  // of one cycle; the speed until the start of a speed-based tween
    // Progress is base + slope × position, so the direction of a yoyo cycle costs no branch per frame.
    float progressBase = 0;
    float progressSlope = 0;
    std::int32_t loop = 0;  // index of the current cycle
    std::uint32_t tweenIndex = 0;  // its index in the service's id pool
    std::int16_t loops = 1;  // negative: endless
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenState state = TweenState::Waiting;
    TargetKind targetKind = TargetKind::None;
    bool speedBased : 1 = false;
    bool isSequence : 1 = false;
    bool directFloat : 1 = false;  // a ContextFloatKind payload, written by the service itself

    template <class P>
    void Emplace(const P& value) {
        static_assert(sizeof(P) <= kPayloadSize && alignof(P) <= 8 && std::is_trivially_copyable_v<P>);
        new (payload) P(value);
    }
    template <class P>
    P& As() {
        return *std::launder(reinterpret_cast<P*>(payload));
    }
    template <class P>
    const P& As() const {
        return *std::launder(reinterpret_cast<const P*>(payload));
    }

    bool endless() const { return loops < 0; }
    float delay() const { return position < 0 ? -position : 0; }
    // Progress through the current cycle, running backwards in the odd cycles of a yoyo.
    float CycleProgress() const { return progressBase + progressSlope * position; }
    void SetCycle(std::int32_t cycle) {
        loop = cycle;
        const bool backwards = loopType == LoopType::Yoyo && (cycle & 1);
        const float inverse = std::fabs(progressSlope);
        progressBase = backwards ? 1.0f : 0.0f;
        progressSlope = backwards ? -inverse : inverse;
    }
    // An even number of yoyo cycles ends where it began.
    float FinalProgress() const {
        return (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) ? 0.0f : 1.0f;
    }
    void SetDuration(float seconds) {
        duration = seconds > 0 ? seconds : 0;
        progressSlope = duration > 0 ? 1.0f / duration : 0;
        SetCycle(loop);
    }
};

// Four records to a cache line and a quarter: a frame's pass over tens of thousands stays in cache.
static_assert(sizeof(TweenRecord) <= 80);

// What a kind of tween does beyond interpolating: read its start value, and measure its distance for
// speed-based timing.
struct TweenKind {
    TweenApply apply;
    void (*start)(TweenRecord& record, void* subject, ErasedFunction getter);
    float (*distance)(const TweenRecord& record);
};

// Frame times are floats; sums of them land a hair off the exact boundary.
inline constexpr float kTimeEpsilon = 1e-5f;

}  // namespace engine
