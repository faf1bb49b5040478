/*
 * Times engine frames in which many endless tweens run, once on plain floats and once on object
 * positions. The tweens are made before RunFrames, so their creation stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameLoop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace bench_engine {
namespace {

using namespace engine;

// Endless yoyos of different lengths: every tween stays live and writes its value every frame.
float Length(std::int64_t i) {
    // Runs from 0.5 at i = 0 to 1.496 at i = 996 and starts over at 997, so the tweens do not all
    // turn round in the same frame.
    return 0.5f + 0.001f * static_cast<float>(i % 997);
}

void BM_TweenFloat(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Engine engine;
    // Sized once and never grown: each tween keeps a pointer to its element.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        Tweens::To([](const void* c) { return *static_cast<const float*>(c); },
                   [](void* c, float v) { *static_cast<float*>(c) = v; },
                   &values[static_cast<std::size_t>(i)], 1.0f, Length(i))
            .Repeat(-1, LoopType::Yoyo);
    }
    RunFrames(state, count, [&] { engine.Step(kFrameSeconds); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenFloat)->Arg(65536);

void BM_TweenPosition(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Engine engine;
    for (std::int64_t i = 0; i < count; ++i) {
        Transform& t = SceneObject::Create("Block").transform();
        Tweens::Move(t, {static_cast<float>(i % 100), 1, 2}, Length(i)).Repeat(-1, LoopType::Yoyo);
    }
    RunFrames(state, count, [&] { engine.Step(kFrameSeconds); });
}
BENCHMARK(BM_TweenPosition)->Arg(50000);

}  // namespace
}  // namespace bench_engine
