#pragma once

#include <cstdint>

namespace game {

// One tier of an upgrade: what it costs and what it gives. Tier 0 is owned from the start.
template <class T>
struct UpgradeTier {
    std::int32_t Price = 0;
    T Value{};

    template <class V>
    void Fields(V& v) {
        v("Price", Price);
        v("Value", Value);
    }
};

}  // namespace game
