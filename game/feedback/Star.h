#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Routine.h"

namespace game {

// What a star shows: nothing, its outline, or its fill (from the moment its pop starts).
enum class StarState { Hidden, Outline, Filled };
const char* StarStateName(StarState state);

// One star of the level-end rating: an outline image and a fill image that pops in.
class Star : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("_fill", _fill);
        v("_outline", _outline);
    }

    void SetOutline();
    // Waits `delay`, shows the fill and pops the star from scale 0 to 1 over `duration`. The
    // controller runs it, so it survives the star's own object being switched off.
    engine::Routine FillStar(float duration, float delay);
    void ResetStar();
    StarState state() const;

private:
    engine::ObjectHandle _fill;
    engine::ObjectHandle _outline;
};

}  // namespace game
