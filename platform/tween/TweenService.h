#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/IdPool.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TargetResolver.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

class Engine;

// Owns every tween of one engine and advances them at FrameStage::Tweens, in creation order. Live
// tweens sit in one dense array that a frame walks once, compacting out the dead as it goes; tweens
// made since the last advance wait in a second list and join from the next frame. Nothing a frame
// does allocates. Its definitions sit by concept: TweenService.cpp (making, finding and ending tweens),
// TweenSettings.cpp (options before the start), TweenSequencing.cpp (building timelines) and
// TweenPlayback.cpp (a frame's pass).
class TweenService : public EngineService {
public:
    enum class Placement { Append, Join, Insert };

    TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;
    ~TweenService() override;

    // The running engine's service, made on first use; nullptr (and a log line) without an engine.
    static TweenService* Get();
    // The running engine's service if it has been made.
    static TweenService* Find();

    void Tick(FrameStage stage) override;

    // A new tween of `kind` on `target` (TargetKind::None: a value the caller keeps alive). The payload
    // holds the kind's end value; the start value is read when the tween starts.
    template <class Payload>
    TweenHandle Create(const TweenKind& kind, TargetKind targetKind, PoolId target, ErasedFunction getter,
                       const Payload& payload, float duration);
    TweenHandle CreateSequence();

    bool IsActive(TweenHandle handle) const;
    void Kill(TweenHandle handle);
    void Complete(TweenHandle handle);
    // Kills every tween with this id without completing it; returns how many.
    int Kill(std::string_view id);

    void WithEase(TweenHandle handle, Ease ease);
    void WithDelay(TweenHandle handle, float seconds);
    void Repeat(TweenHandle handle, int count, LoopType type);
    void SpeedBased(TweenHandle handle, bool speedBased);
    void WithId(TweenHandle handle, std::string_view id);
    void OnComplete(TweenHandle handle, std::function<void()> callback);

    void Place(TweenHandle sequence, TweenHandle tween, Placement placement, float at = 0);
    void AppendWait(TweenHandle sequence, float seconds);
    void PlaceCallback(TweenHandle sequence, std::function<void()> callback, Placement placement, float at = 0);

    // Tweens that are waiting or playing, not counting those inside sequences.
    std::size_t liveCount() const;

private:
    enum class Pool : std::uint8_t { Newborn, Live };
    // What the service keeps of each tween beside its record, by tween index.
    struct Entry {
        std::uint32_t storedAt = 0;  // the record's place in the pool it is in
        Pool pool = Pool::Newborn;
        std::uint32_t idKey = 0;
        std::uint64_t bornFrame = 0;
        const TweenKind* kind = nullptr;
        ErasedFunction getter = nullptr;
        std::function<void()> onComplete;
    };

    TweenHandle Insert(const TweenRecord& record, const TweenKind& kind, ErasedFunction getter);
    TweenRecord* Lookup(TweenHandle handle);
    const TweenRecord* Lookup(TweenHandle handle) const;
    TweenRecord* Unstarted(TweenHandle handle, std::string_view option);
    Sequence* BuildableSequence(TweenHandle handle, std::string_view operation);

    void Advance(float deltaTime);
    void AdmitNewborn();
    bool Resolve(TweenRecord& record, void*& subject);
    void Write(TweenRecord& record, void* subject, float eased);
    void Play(TweenRecord& record);
    void PlayEdge(TweenRecord& record);
    bool Begin(TweenRecord& record, void* subject);
    void Start(TweenRecord& record, void* subject);
    bool Wrap(TweenRecord& record);
    void Finish(TweenRecord& record, void* subject);
    void Retire(TweenRecord& record);
    void Reap(TweenRecord& record);

    std::uint32_t Intern(std::string_view id);
    Sequence* AcquireSequence();
    void ReleaseSequence(Sequence* sequence);

    Engine* _engine;
    TargetResolver _resolver;
    std::vector<TweenRecord> _live;
    std::deque<TweenRecord> _newborn;  // a deque: callbacks may add tweens while one of these completes
    IdPool _tweenIds;
    std::vector<Entry> _entries;  // by tween index
    std::vector<std::unique_ptr<Sequence>> _sequences;
    std::vector<Sequence*> _freeSequences;
    std::map<std::string, std::uint32_t, std::less<>> _ids;
};

template <class Payload>
TweenHandle TweenService::Create(const TweenKind& kind, TargetKind targetKind, PoolId target,
                                 ErasedFunction getter, const Payload& payload, float duration) {
    TweenRecord record;
    record.apply = kind.apply;
    record.targetKind = targetKind;
    record.target = target;
    record.Emplace(payload);
    record.SetDuration(duration);
    return Insert(record, kind, getter);
}

}  // namespace engine
