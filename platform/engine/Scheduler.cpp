/*
 * Runs delayed component calls and coroutine waits from one timer heap, and keeps a record by id
 * index for each routine not yet reaped. Start runs a routine up to its first wait; waits carry
 * the root routine's id, and RunDue or RunEndOfFrame resumes them only while that root is alive.
 * Cancelled or orphaned entries stay queued and are dropped when their turn comes.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Handles.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& r : _records) {
        if (r.handle) r.handle.destroy();
    }
}

void Scheduler::ScheduleCall(PoolId owner, CallKey key, void (*call)(Component&, const CallKey&), double due,
                               std::uint64_t frame) {
    _timers.push_back(Timer{due, _seq++, frame, owner, call, key, {}, {}, false});
    std::push_heap(_timers.begin(), _timers.end(), Later{});
}

// Flags entries instead of erasing them, since removal from the middle would break the heap order;
// RunDue discards them once they reach the top.
void Scheduler::CancelCall(PoolId owner, const CallKey* key) {
    for (auto& t : _timers) {
        if (t.call && t.owner == owner && (!key || t.key == *key)) t.cancelled = true;
    }
}

bool Scheduler::IsCallPending(PoolId owner, const CallKey& key) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const Timer& t) { return t.call && !t.cancelled && t.owner == owner && t.key == key; });
}

PoolId Scheduler::Start(PoolId owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const PoolId id = _routineIds.Acquire();
    if (id.index >= _records.size()) _records.resize(id.index + 1);
    _records[id.index] = Record{h, owner, false};
    // Record and root must be set before the first resume, because ScheduleResume and
    // ScheduleEndOfFrame read the root from the promise.
    h.promise().root = id;
    Resume(h, id);
    return Alive(id) ? id : PoolId{};
}

bool Scheduler::Alive(PoolId id) const {
    return _routineIds.Valid(id) && _records[id.index].handle;
}

bool Scheduler::IsRunning(PoolId id) const { return Alive(id) && !_records[id.index].finished; }

std::size_t Scheduler::runningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(_records.begin(), _records.end(), [](const Record& r) { return r.handle && !r.finished; }));
}

void Scheduler::Reap(PoolId id) {
    if (!Alive(id)) return;
    Record& r = _records[id.index];
    Routine::Handle h = r.handle;
    // Record and id are cleared before the frame is destroyed, so destructors running in that
    // frame already find the routine gone.
    r = Record{};
    _routineIds.Release(id);
    // Destroying the root frame destroys any child routine it is awaiting.
    h.destroy();
}

void Scheduler::Stop(PoolId id) { Reap(id); }

void Scheduler::StopOwner(PoolId owner) {
    for (std::uint32_t i = 0; i < _records.size(); ++i) {
        if (_records[i].handle && _records[i].owner == owner) Reap(_routineIds.IdAt(i));
    }
}

// Only sets a flag; Resume destroys the frame after h.resume() has returned.
void Scheduler::OnRoutineFinished(PoolId root) {
    if (Alive(root)) _records[root.index].finished = true;
}

void Scheduler::Resume(Routine::Handle h, PoolId routine) {
    h.resume();
    if (Alive(routine) && _records[routine.index].finished) Reap(routine);
}

void Scheduler::ScheduleResume(Routine::Handle h, double due, std::uint64_t frame) {
    _timers.push_back(Timer{due, _seq++, frame, {}, nullptr, {}, h, h.promise().root, false});
    std::push_heap(_timers.begin(), _timers.end(), Later{});
}

void Scheduler::ScheduleEndOfFrame(Routine::Handle h) { _endOfFrame.push_back({h, h.promise().root}); }

void Scheduler::RunDue(double now, std::uint64_t frame) {
    // Entries registered in this frame have due >= now and a later sequence number than any older entry
    // that is due, so stopping at the first one of this frame never skips an eligible timer.
    constexpr double kEpsilon = 1e-7;
    while (!_timers.empty()) {
        const Timer& top = _timers.front();
        // An entry registered in frame 10 waits for a call with frame 11 or later, even with a
        // zero delay.
        if (top.due > now + kEpsilon || top.frame >= frame) break;
        std::pop_heap(_timers.begin(), _timers.end(), Later{});
        // Copied and popped before running, because the call or routine may add timers and
        // reallocate the vector.
        Timer t = _timers.back();
        _timers.pop_back();
        if (t.cancelled) continue;
        if (t.call) {
            if (Component* owner = ResolveComponent(t.owner)) t.call(*owner, t.key);
        } else if (Alive(t.routine)) {
            Resume(t.resume, t.routine);
        }
    }
}

void Scheduler::RunEndOfFrame() {
    std::vector<PendingEnd> due;
    // Swapping empties the list first, so a routine that waits for the end of the frame again
    // lands in the next pass.
    due.swap(_endOfFrame);
    for (const auto& p : due) {
        if (Alive(p.routine)) Resume(p.handle, p.routine);
    }
}

}  // namespace engine
