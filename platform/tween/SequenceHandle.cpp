/*
 * Forwards each timeline-building call to the TweenService, which does the placing. The handle
 * holds no timeline itself, so every method looks the service up anew and returns an unchanged
 * copy for chaining. When Find gives null the call does nothing, and the chain still continues.
 */
#include "platform/tween/SequenceHandle.h"

#include <utility>

#include "platform/tween/TweenService.h"

namespace engine {

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    if (TweenService* service = TweenService::Find())
        service->Place(*this, tween, TweenService::Placement::Append);
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    if (TweenService* service = TweenService::Find())
        service->Place(*this, tween, TweenService::Placement::Join);
    return *this;
}

// `at` is passed on only here and in InsertCall; the other placements leave it to the service's
// default argument.
SequenceHandle SequenceHandle::Insert(float at, TweenHandle tween) const {
    if (TweenService* service = TweenService::Find()) {
        service->Place(*this, tween, TweenService::Placement::Insert, at);
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendWait(float seconds) const {
    if (TweenService* service = TweenService::Find()) service->AppendWait(*this, seconds);
    return *this;
}

// The callback is taken by value and moved on; without a service it is destroyed uncalled when the
// call returns.
SequenceHandle SequenceHandle::AppendCall(std::function<void()> callback) const {
    if (TweenService* service = TweenService::Find())
        service->PlaceCallback(*this, std::move(callback), TweenService::Placement::Append);
    return *this;
}

SequenceHandle SequenceHandle::InsertCall(float at, std::function<void()> callback) const {
    if (TweenService* service = TweenService::Find())
        service->PlaceCallback(*this, std::move(callback), TweenService::Placement::Insert, at);
    return *this;
}

}  // namespace engine
