#pragma once

namespace engine {

// What a virtual camera asks of the real camera's lens.
struct LensSettings {
    float fieldOfView = 60;  // vertical, degrees

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
    }
};

}  // namespace engine
