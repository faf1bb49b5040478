/*
 * Answers the game's time queries from the running engine's clock, except realtimeSinceStartup,
 * which measures real time and so does not depend on frames.
 */
#include "platform/engine/Time.h"

#include <chrono>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
const auto gStart = std::chrono::steady_clock::now();
const Clock& CurrentClock() {
    // Stands in when no engine is current, so game times and the frame count read as zero.
    static const Clock idle;
    Engine* e = Engine::Current();
    return e ? e->clock() : idle;
}
}  // namespace

float Time::deltaTime() { return static_cast<float>(CurrentClock().delta()); }
float Time::time() { return static_cast<float>(CurrentClock().now()); }
double Time::timeAsDouble() { return CurrentClock().now(); }
float Time::timeSinceLevelLoad() { return static_cast<float>(CurrentClock().sinceLevelLoad()); }
std::uint64_t Time::frameCount() { return CurrentClock().frame(); }
float Time::realtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - gStart).count();
}

}  // namespace engine
