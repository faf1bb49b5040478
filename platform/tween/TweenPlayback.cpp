#include "platform/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/tween/ContextFloatKind.h"
#include "platform/tween/Interpolation.h"

// A frame of the tweens: the dense pass over live tweens, their delays, cycles, loops and ends.
namespace engine {

[[gnu::always_inline]] inline bool TweenService::Resolve(TweenRecord& record, void*& subject) {
    if (record.targetKind == TargetKind::None) {
        subject = nullptr;
        return true;
    }
    subject = _resolver.Resolve(record.targetKind, record.target);
    if (subject) return true;
    // The target was destroyed: the tween dies with it, without completing.
    Retire(record);
    return false;
}

[[gnu::always_inline]] inline void TweenService::Write(TweenRecord& record, void* subject, float eased) {
    if (record.directFloat) {
        // The commonest tween, a float through a setter, skips the kind's apply and calls the setter itself.
        const auto& target = record.As<ContextFloatKind::Payload>();
        target.setter(target.context, Interpolate(target.from, target.to, eased));
    } else if (!record.apply(record, subject, eased)) [[unlikely]] {
        Retire(record);
    }
}

// A frame of a tween that is inside a cycle: what tens of thousands of tweens do each frame.
[[gnu::always_inline]] inline void TweenService::Play(TweenRecord& record) {
    void* subject;
    if (Resolve(record, subject)) Write(record, subject, EvaluateInside(record.ease, record.CycleProgress()));
}

// A frame in which the delay or a cycle ends, or the tween is already dead.
void TweenService::PlayEdge(TweenRecord& record) {
    void* subject;
    if (record.state == TweenState::Dead || !Resolve(record, subject)) return;
    if (record.state == TweenState::Waiting && !Begin(record, subject)) return;
    if (record.position >= record.duration - kTimeEpsilon && Wrap(record)) {
        Finish(record, subject);
        return;
    }
    Write(record, subject, Evaluate(record.ease, record.CycleProgress()));
}

bool TweenService::Begin(TweenRecord& record, void* subject) {
    if (record.position < -kTimeEpsilon) return false;
    // The part of the frame past the delay already counts.
    const float pastDelay = std::max(0.0f, record.position);
    record.position = 0;
    Start(record, subject);
    record.position = pastDelay;
    return true;
}

void TweenService::Start(TweenRecord& record, void* subject) {
    const Entry& entry = _entries[record.tweenIndex];
    entry.kind->start(record, subject, entry.getter);
    if (record.speedBased) {
        const float speed = record.duration;
        record.SetDuration(speed > 0 ? entry.kind->distance(record) / speed : 0);
    }
    record.state = TweenState::Playing;
}

bool TweenService::Wrap(TweenRecord& record) {
    if (record.duration <= kTimeEpsilon) return true;
    // Mostly a frame crosses one cycle's end; only long frames need the division.
    const float cycles = record.position < 2 * record.duration - kTimeEpsilon
                             ? 1.0f
                             : std::floor((record.position + kTimeEpsilon) / record.duration);
    record.position = std::max(0.0f, record.position - cycles * record.duration);
    const auto passed = static_cast<std::int32_t>(std::min(cycles, 1e6f));
    if (record.endless()) {
        // Only the parity matters without an end; keep the count from overflowing.
        record.SetCycle((record.loop + passed) & 0x3fffffff);
        return false;
    }
    if (record.loop + passed >= record.loops) return true;
    record.SetCycle(record.loop + passed);
    return false;
}

void TweenService::Finish(TweenRecord& record, void* subject) {
    if (!record.endless()) record.SetCycle(record.loops - 1);
    record.position = record.duration;
    const PoolId id = _tweenIds.IdAt(record.tweenIndex);
    const bool ok = record.apply(record, subject, Evaluate(record.ease, record.FinalProgress()));
    Entry& entry = _entries[record.tweenIndex];
    // A sequence's own callbacks may have killed it on the way to the end.
    if (record.state == TweenState::Dead || !_tweenIds.Valid(id)) return;
    std::function<void()> callback = std::move(entry.onComplete);
    Retire(record);
    if (ok && callback) callback();
}

void TweenService::Advance(float deltaTime) {
    AdmitNewborn();
    // Callbacks only ever add to _newborn, so _live keeps its storage for the whole pass.
    TweenRecord* const records = _live.data();
    const std::size_t count = _live.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = records[i];
        record.position += deltaTime;
        if (record.state == TweenState::Playing && record.position < record.duration - kTimeEpsilon)
            [[likely]] {
            Play(record);
        } else {
            PlayEdge(record);
        }
        if (record.state == TweenState::Dead) [[unlikely]] {
            Reap(record);
            continue;
        }
        if (kept != i) {
            records[kept] = record;
            _entries[record.tweenIndex].storedAt = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    _live.resize(kept);
}

void TweenService::AdmitNewborn() {
    // Tweens made in this frame wait for the next one; they are the tail of the list.
    const std::uint64_t frame = _engine->clock().frame();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _newborn.size(); ++i) {
        TweenRecord& record = _newborn[i];
        if (record.state == TweenState::Dead) {
            Reap(record);
            continue;
        }
        Entry& entry = _entries[record.tweenIndex];
        if (entry.bornFrame < frame) {
            entry.pool = Pool::Live;
            entry.storedAt = static_cast<std::uint32_t>(_live.size());
            _live.push_back(record);
        } else {
            if (kept != i) _newborn[kept] = record;
            entry.storedAt = static_cast<std::uint32_t>(kept);
            ++kept;
        }
    }
    _newborn.resize(kept);
}

}  // namespace engine
