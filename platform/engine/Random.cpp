/*
 * Draws random numbers from a 128-bit state that is filled once from a 64-bit seed. A draw steps
 * the state of the current engine's generator, or of a static fallback without an engine, and the
 * range functions map its 32 bits to an int or a float. The same seed and order of calls therefore
 * repeat the same values.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

RandomState& State() {
    // Outside an engine (tools, some tests) a fixed-seed generator still answers.
    static RandomState fallback(0);
    Engine* e = Engine::Current();
    return e ? e->random() : fallback;
}
}  // namespace

RandomState::RandomState(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so the two calls give different halves.
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    _s[0] = static_cast<std::uint32_t>(a);
    _s[1] = static_cast<std::uint32_t>(a >> 32);
    _s[2] = static_cast<std::uint32_t>(b);
    _s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomState::Next() {
    const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the span from INT_MIN to INT_MAX does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the mapping unbiased enough for game use and identical on every platform.
    const std::uint64_t r = (static_cast<std::uint64_t>(State().Next()) * span) >> 32;
    // Range(10, 14) with a draw of 0x80000000: span 4, r = 2, result 12.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

// 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
float Random::value() { return static_cast<float>(State().Next() >> 8) / static_cast<float>(1u << 24); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
