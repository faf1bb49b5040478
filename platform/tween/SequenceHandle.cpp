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

SequenceHandle SequenceHandle::Insert(float at, TweenHandle tween) const {
    if (TweenService* service = TweenService::Find()) {
        service->Place(*this, tween, TweenService::Placement::Insert, at);
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (TweenService* service = TweenService::Find()) service->AppendInterval(*this, seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (TweenService* service = TweenService::Find())
        service->PlaceCallback(*this, std::move(callback), TweenService::Placement::Append);
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> callback) const {
    if (TweenService* service = TweenService::Find())
        service->PlaceCallback(*this, std::move(callback), TweenService::Placement::Insert, at);
    return *this;
}

}  // namespace engine
