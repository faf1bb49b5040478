#pragma once

#include <cstdint>

namespace engine {

// The shared random generator. Only the program that runs the engine seeds it (EngineConfig::seed).
class Random {
public:
    // An int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1).
    static float value();
};

// xoshiro128** state behind Random; one per engine.
class RandomState {
public:
    explicit RandomState(std::uint64_t seed);
    std::uint32_t Next();

private:
    std::uint32_t _s[4];
};

}  // namespace engine
