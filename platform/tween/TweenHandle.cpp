/*
 * Turns calls on a tween handle into calls on the TweenService, passing the handle itself as the
 * key. A handle is only an id, so copies are interchangeable and an option set through one holds
 * for all. Each method finds the service again instead of keeping a pointer, and skips the work
 * when there is none.
 */
#include "platform/tween/TweenHandle.h"

#include <utility>

#include "platform/tween/TweenService.h"

namespace engine {

bool TweenHandle::IsActive() const {
    const TweenService* service = TweenService::Find();
    // Without a service every handle reads inactive.
    return service && service->IsActive(*this);
}

void TweenHandle::Kill() const {
    if (TweenService* service = TweenService::Find()) service->Kill(*this);
}

void TweenHandle::Complete() const {
    if (TweenService* service = TweenService::Find()) service->Complete(*this);
}

TweenHandle TweenHandle::WithEase(Ease ease) const {
    if (TweenService* service = TweenService::Find()) service->WithEase(*this, ease);
    // The same handle comes back whether or not the option was applied, so a chain cannot tell;
    // IsActive can be asked separately.
    return *this;
}

TweenHandle TweenHandle::WithDelay(float seconds) const {
    if (TweenService* service = TweenService::Find()) service->WithDelay(*this, seconds);
    return *this;
}

TweenHandle TweenHandle::Repeat(int count, LoopType type) const {
    if (TweenService* service = TweenService::Find()) service->Repeat(*this, count, type);
    return *this;
}

TweenHandle TweenHandle::SpeedBased(bool speedBased) const {
    if (TweenService* service = TweenService::Find()) service->SpeedBased(*this, speedBased);
    return *this;
}

TweenHandle TweenHandle::WithId(std::string_view id) const {
    if (TweenService* service = TweenService::Find()) service->WithId(*this, id);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    // Moved, so whatever the callback captured is not copied again here.
    if (TweenService* service = TweenService::Find()) service->OnComplete(*this, std::move(callback));
    return *this;
}

}  // namespace engine
