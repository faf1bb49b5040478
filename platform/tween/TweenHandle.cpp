/*
 * Passes calls on a tween handle to the TweenService, which looks the tween up by slot and
 * generation, so the handle itself holds no tween state. Without a service the calls do nothing,
 * and the setters still return a copy of the handle so that a chain goes on.
 */
#include "platform/tween/TweenHandle.h"

#include <utility>

#include "platform/tween/TweenService.h"

namespace engine {

// Without a service no tween can be running, so the answer is false rather than an error.
bool TweenHandle::IsActive() const {
    const TweenService* service = TweenService::Find();
    return service && service->IsActive(*this);
}

void TweenHandle::Kill() const {
    if (TweenService* service = TweenService::Find()) service->Kill(*this);
}

void TweenHandle::Complete() const {
    if (TweenService* service = TweenService::Find()) service->Complete(*this);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenService* service = TweenService::Find()) service->SetEase(*this, ease);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (TweenService* service = TweenService::Find()) service->SetDelay(*this, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenService* service = TweenService::Find()) service->SetLoops(*this, count, type);
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    if (TweenService* service = TweenService::Find()) service->SetSpeedBased(*this, speedBased);
    return *this;
}

TweenHandle TweenHandle::SetId(std::string_view id) const {
    if (TweenService* service = TweenService::Find()) service->SetId(*this, id);
    return *this;
}

// The callback is moved on, as the service keeps it in the tween's slot.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenService* service = TweenService::Find()) service->OnComplete(*this, std::move(callback));
    return *this;
}

}  // namespace engine
