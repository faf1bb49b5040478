/*
 * Changes a tween's settings through its handle, logging and ignoring the call when the tween is
 * gone. Ease, delay, repeats and speed go through Unstarted and so need a newborn record; the id
 * and the callback live in the entry and can be set while the tween runs.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"

// The options a tween takes before it first advances, and its id and completion.
namespace engine {

TweenRecord* TweenService::Unstarted(TweenHandle handle, std::string_view option) {
    TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError(std::string(option) + " ignored: the tween is no longer running");
        return nullptr;
    }
    // Admission to the live pool closes the options, even if the delay is still running. A tween
    // made in frame 10 is admitted by the first advance of a later frame.
    if (_entries[handle.id().index].pool != Pool::Newborn) {
        Debug::LogError(std::string(option) + " ignored: the tween has already started");
        return nullptr;
    }
    return record;
}

void TweenService::WithEase(TweenHandle handle, Ease ease) {
    if (TweenRecord* record = Unstarted(handle, "WithEase")) record->ease = ease;
}

void TweenService::WithDelay(TweenHandle handle, float seconds) {
    // The delay is stored as negative position that each frame raises: 0.5 s starts at -0.5, and a
    // 0.1 s frame leaves -0.4.
    if (TweenRecord* record = Unstarted(handle, "WithDelay")) record->position = -std::max(0.0f, seconds);
}

void TweenService::Repeat(TweenHandle handle, int count, LoopType type) {
    if (TweenRecord* record = Unstarted(handle, "Repeat")) {
        // Any negative count means endless; otherwise 0 becomes 1 and 40000 becomes 32767, the
        // most an int16 holds.
        record->loops = count < 0 ? std::int16_t{-1} : static_cast<std::int16_t>(std::clamp(count, 1, 32767));
        record->loopType = type;
        record->SetCycle(0);
    }
}

void TweenService::SpeedBased(TweenHandle handle, bool speedBased) {
    TweenRecord* record = Unstarted(handle, "SpeedBased");
    if (!record) return;
    if (record->isSequence) {
        Debug::LogError("SpeedBased ignored: a sequence takes its length from its tweens");
        return;
    }
    if (speedBased && record->duration <= 0) Debug::LogError("SpeedBased: the speed must be above 0");
    // From here duration is read as a speed until Start divides the distance by it: distance 10 at
    // speed 5 gives 2 seconds.
    record->speedBased = speedBased;
}

void TweenService::WithId(TweenHandle handle, std::string_view id) {
    const TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError("WithId ignored: the tween is no longer running");
        return;
    }
    _entries[handle.id().index].idKey = Intern(id);
}

void TweenService::OnComplete(TweenHandle handle, std::function<void()> callback) {
    const TweenRecord* record = Lookup(handle);
    if (!record || record->state == TweenState::Dead) {
        Debug::LogError("OnComplete ignored: the tween is no longer running");
        return;
    }
    // Replaces any earlier callback. Finish moves it out before calling it, and Retire drops it
    // uncalled.
    _entries[handle.id().index].onComplete = std::move(callback);
}

std::uint32_t TweenService::Intern(std::string_view id) {
    if (id.empty()) return 0;
    const auto found = _ids.find(id);
    if (found != _ids.end()) return found->second;
    // Keys count up from 1, leaving 0 for no id. They stay unique only while nothing is erased
    // from _ids.
    const auto key = static_cast<std::uint32_t>(_ids.size() + 1);
    _ids.emplace(std::string(id), key);
    return key;
}

}  // namespace engine
