/*
 * Drives the row of stars through handles that may be empty, so each loop checks its star before
 * use. SetStars starts one FillStar routine per earned star on this controller, and the delays
 * alone put the pops in order.
 */
#include "game/feedback/StarController.h"

#include <string>

#include "platform/engine/Debug.h"

namespace game {

void StarController::SetStars(int count) {
    for (const auto& handle : _stars) {
        if (Star* star = handle.Get()) star->SetOutline();
    }
    const int available = static_cast<int>(_stars.size());
    // A count of zero or less passes through and fills nothing.
    if (count > available) {
        engine::Debug::LogError("SetStars: " + std::to_string(count) + " stars asked for, the rating has " +
                                std::to_string(available));
        count = available;
    }
    for (int i = 0; i < count; ++i) {
        Star* star = _stars[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        // Each delay is one duration longer: at 0.3 s the stars start at 0.3, 0.6 and 0.9 s, each
        // as the one before ends.
        RunRoutine(star->FillStar(_animationDuration, _animationDuration * static_cast<float>(i + 1)));
    }
}

std::vector<StarState> StarController::states() const {
    std::vector<StarState> out;
    for (const auto& handle : _stars) {
        const Star* star = handle.Get();
        out.push_back(star ? star->state() : StarState::Hidden);
    }
    return out;
}

void StarController::ResetStars() {
    for (const auto& handle : _stars) {
        if (Star* star = handle.Get()) star->ResetStar();
    }
}

}  // namespace game
