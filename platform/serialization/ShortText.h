#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// Equality of short texts such as member names: a word at a time inline, the last word overlapping the
// one before, which beats a call to memcmp at these lengths.
inline bool SameShortText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    const auto load8 = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        return word;
    };
    const auto load4 = [](const char* at) {
        std::uint32_t word;
        std::memcpy(&word, at, 4);
        return word;
    };
    const char* x = a.data();
    const char* y = b.data();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (load8(x + i) != load8(y + i)) {
                return false;
            }
        }
        return load8(x + size - 8) == load8(y + size - 8);
    }
    if (size >= 4) {
        return load4(x) == load4(y) && load4(x + size - 4) == load4(y + size - 4);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
