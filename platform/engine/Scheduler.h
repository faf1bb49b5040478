#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/IdPool.h"
#include "platform/engine/Routine.h"

namespace engine {

// Delayed calls and routine waits, run in the timers step in due-time order, then registration order.
// Nothing registered during a frame runs before the next frame.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void ScheduleCall(PoolId owner, CallKey key, void (*call)(Component&, const CallKey&), double due,
                        std::uint64_t frame);
    void CancelCall(PoolId owner, const CallKey* key);  // nullptr cancels all of the owner's
    bool IsCallPending(PoolId owner, const CallKey& key) const;

    PoolId Start(PoolId owner, Routine routine);
    void Stop(PoolId id);
    void StopOwner(PoolId owner);
    void ScheduleResume(Routine::Handle h, double due, std::uint64_t frame);
    void ScheduleEndOfFrame(Routine::Handle h);
    void OnRoutineFinished(PoolId root);
    bool IsRunning(PoolId id) const;
    std::size_t runningRoutines() const;

    void RunDue(double now, std::uint64_t frame);
    void RunEndOfFrame();

private:
    struct Timer {
        double due;
        std::uint64_t seq;
        std::uint64_t frame;
        PoolId owner;
        // Either a delayed call (call != nullptr) or a routine resume.
        void (*call)(Component&, const CallKey&);
        CallKey key;
        Routine::Handle resume;
        PoolId routine;
        bool cancelled;
    };
    struct Later {
        bool operator()(const Timer& a, const Timer& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct Record {
        Routine::Handle handle;
        PoolId owner;
        bool finished = false;
    };
    struct PendingEnd {
        Routine::Handle handle;
        PoolId routine;
    };

    void Resume(Routine::Handle h, PoolId routine);
    void Reap(PoolId id);
    bool Alive(PoolId id) const;

    std::vector<Timer> _timers;  // a heap ordered by Later
    IdPool _routineIds;
    std::vector<Record> _records;  // by routine index
    std::vector<PendingEnd> _endOfFrame;
    std::uint64_t _seq = 0;
};

}  // namespace engine
