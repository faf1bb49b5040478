#pragma once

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
    HandleId target;
    alignas(8) std::byte payload[kPayloadSize]{};
    float position = 0;  // seconds into the current cycle
    float duration = 0;  // of one cycle; the speed until the start of a speed-based tween
    float inverseDuration = 0;
    float delayLeft = 0;
    std::int32_t loop = 0;  // index of the current cycle
    std::uint32_t slot = 0;
    std::int16_t loops = 1;  // negative: endless
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenState state = TweenState::Waiting;
    TargetKind targetKind = TargetKind::None;
    bool speedBased = false;
    bool isSequence = false;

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
    // Progress through the current cycle, running backwards in the odd cycles of a yoyo.
    float CycleProgress() const {
        const float t = position * inverseDuration;
        return (loopType == LoopType::Yoyo && (loop & 1)) ? 1.0f - t : t;
    }
    // An even number of yoyo cycles ends where it began.
    float FinalProgress() const {
        return (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) ? 0.0f : 1.0f;
    }
    void SetDuration(float seconds) {
        duration = seconds > 0 ? seconds : 0;
        inverseDuration = duration > 0 ? 1.0f / duration : 0;
    }
};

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
