#pragma once

#include "platform/engine/Color.h"

namespace engine {

// How a renderer's surface looks. An alpha below 1 draws it see-through, after the solid objects.
struct Material {
    Color color = Color::white();

    template <class V>
    void Fields(V& v) {
        v("color", color);
    }
};

}  // namespace engine
