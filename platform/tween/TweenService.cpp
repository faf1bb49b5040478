/*
 * Creates tween records, finds them by handle and ends them. Insert puts a record in the newborn
 * list and its side data in _entries under the index of its id; Lookup goes from handle to entry
 * to record. Ending has two steps: Retire marks the record dead and releases its id at once, while
 * the record keeps its place until a frame's pass drops it and Reap recycles its timeline. Kill
 * only retires, whereas Complete writes the final value through Finish, which may run the
 * callback.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tween/ContextFloatKind.h"

// The service itself: making tweens, finding them by handle, and killing, completing and retiring them.
namespace engine {

// _resolver is built from _engine, so _engine has to stay declared first in the class. An engine
// must be current here.
TweenService::TweenService()
    : _engine(Engine::Current()), _resolver(_engine->objectTable(), _engine->componentTable()) {}

TweenService::~TweenService() = default;

TweenService* TweenService::Get() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("Tweens need a running engine");
        return nullptr;
    }
    return &engine->Service<TweenService>();
}

TweenService* TweenService::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<TweenService>() : nullptr;
}

void TweenService::Tick(FrameStage) {
    Advance(static_cast<float>(_engine->clock().delta()));
}

TweenHandle TweenService::Insert(const TweenRecord& record, const TweenKind& kind, ErasedFunction getter) {
    const PoolId id = _tweenIds.Acquire();
    const std::uint32_t index = id.index;
    if (index >= _entries.size()) _entries.resize(index + 1);
    Entry& entry = _entries[index];
    entry.pool = Pool::Newborn;
    entry.storedAt = static_cast<std::uint32_t>(_newborn.size());
    // Entries are reused with their index; without this reset, killing by id could hit a new tween
    // through its predecessor's key.
    entry.idKey = 0;
    entry.bornFrame = _engine->clock().frame();
    entry.kind = &kind;
    entry.getter = getter;
    _newborn.push_back(record);
    _newborn.back().tweenIndex = index;
    _newborn.back().directFloat = &kind == &ContextFloatKind::kind;
    return TweenHandle(id);
}

TweenHandle TweenService::CreateSequence() {
    Sequence* sequence = AcquireSequence();
    const TweenHandle handle =
        Create(Sequence::kind, TargetKind::None, {}, nullptr, Sequence::Payload{sequence}, 0);
    TweenRecord& record = *Lookup(handle);
    record.isSequence = true;
    // A timeline plays at an even pace unless told otherwise.
    record.ease = Ease::Linear;
    return handle;
}

TweenRecord* TweenService::Lookup(TweenHandle handle) {
    return const_cast<TweenRecord*>(std::as_const(*this).Lookup(handle));
}

const TweenRecord* TweenService::Lookup(TweenHandle handle) const {
    if (!_tweenIds.Valid(handle.id())) return nullptr;
    const Entry& entry = _entries[handle.id().index];
    return entry.pool == Pool::Live ? &_live[entry.storedAt] : &_newborn[entry.storedAt];
}

bool TweenService::IsActive(TweenHandle handle) const {
    const TweenRecord* record = Lookup(handle);
    // The target is checked too, since a tween whose target is gone stays unretired until the
    // service next tries to resolve it.
    return record && record->state != TweenState::Dead && _resolver.Alive(record->targetKind, record->target);
}

void TweenService::Kill(TweenHandle handle) {
    if (TweenRecord* record = Lookup(handle)) Retire(*record);
}

void TweenService::Complete(TweenHandle handle) {
    TweenRecord* record = Lookup(handle);
    if (!record) return;
    if (record->isSequence && record->As<Sequence::Payload>().sequence->busy()) {
        Debug::LogError("A sequence cannot be completed from inside its own callbacks");
        return;
    }
    void* subject = _resolver.Resolve(record->targetKind, record->target);
    // A null subject is normal for TargetKind::None; for other kinds it means the target is gone,
    // so the tween ends without its callback.
    if (!subject && record->targetKind != TargetKind::None) {
        Retire(*record);
        return;
    }
    // A waiting tween has not read its start value or turned a speed into a duration. Start does
    // both, so completing during the delay still has valid data to finish with.
    if (record->state == TweenState::Waiting) Start(*record, subject);
    Finish(*record, subject);
}

int TweenService::Kill(std::string_view id) {
    const auto found = _ids.find(id);
    if (found == _ids.end()) return 0;
    int killed = 0;
    auto killMatching = [&](TweenRecord& record) {
        // The dead check comes first because a dead record's index is already released and its
        // entry may describe another tween. Keys start at 1, so untagged tweens, with key 0, never
        // match.
        if (record.state != TweenState::Dead && _entries[record.tweenIndex].idKey == found->second) {
            Retire(record);
            ++killed;
        }
    };
    for (TweenRecord& record : _live) killMatching(record);
    for (TweenRecord& record : _newborn) killMatching(record);
    return killed;
}

std::size_t TweenService::liveCount() const {
    auto alive = [](const TweenRecord& r) { return r.state != TweenState::Dead; };
    return static_cast<std::size_t>(std::count_if(_live.begin(), _live.end(), alive) +
                                    std::count_if(_newborn.begin(), _newborn.end(), alive));
}

// Erases nothing from the pools, so callers may retire while walking them. The early return keeps
// an id from being released twice.
void TweenService::Retire(TweenRecord& record) {
    if (record.state == TweenState::Dead) return;
    record.state = TweenState::Dead;
    if (record.isSequence) record.As<Sequence::Payload>().sequence->MarkKilled();
    Entry& entry = _entries[record.tweenIndex];
    entry.kind = nullptr;
    entry.getter = nullptr;
    entry.onComplete = nullptr;
    _tweenIds.Release(_tweenIds.IdAt(record.tweenIndex));
}

// Recycling waits until the record is dropped, because Retire can run while the timeline is still
// inside its own callbacks. Clearing the flag keeps the same timeline from entering the free list
// twice.
void TweenService::Reap(TweenRecord& record) {
    if (!record.isSequence) return;
    record.isSequence = false;
    ReleaseSequence(record.As<Sequence::Payload>().sequence);
}

}  // namespace engine
