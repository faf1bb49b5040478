/*
 * Checks the save state each frame and switches the notice only when its own state differs; an
 * empty reason means saving works.
 */
#include "game/ui/StorageNotice.h"

#include "game/core/SaveLoadController.h"
#include "platform/engine/SceneObject.h"

namespace game {

void StorageNotice::OnUpdate() {
    engine::SceneObject* notice = _notice.Get();
    const bool notSaving = !SaveLoadController::NotSavingReason().empty();
    if (notice && notice->enabledSelf() != notSaving) notice->SetEnabled(notSaving);
}

}  // namespace game
