/*
 * Builds a made-up scene in an offscreen window and times whole frames, frames with a turning
 * model, and the gathering of instances alone. main opens the window and creates the engine before
 * any benchmark runs, because they all reach the renderer through Engine::Current(). Each
 * benchmark first calls SetUpFrame, which replaces the scene and draws the setup work out of the
 * timing.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/Window.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render_gl/GlHeaders.h"
#include "platform/render_gl/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Frames of the shape the game draws: a voxel model of many cubes in six colours under one holder, and a
// HUD of 200 elements. Timed is the CPU side of one frame: gathering instances, building the UI draw
// list, uploading and issuing the draws. Mesa's software renderer shades vertices on the calling thread,
// which a GPU would do, so by default the GL calls go to Mesa's no-op driver (GALLIUM_NOOP) and only the
// submitting is timed; VOXELSORT_BENCH_RASTERISE=1 keeps llvmpipe drawing (its wait, glFinish, stays out).

namespace {

const engine::Color kPalette[6] = {
    engine::Color::FromRgba8(0xF25C6EFF), engine::Color::FromRgba8(0xFFC93CFF),
    engine::Color::FromRgba8(0x4D9DE0FF), engine::Color::FromRgba8(0x5BC98AFF),
    engine::Color::FromRgba8(0xA66CFFFF), engine::Color::FromRgba8(0xFF8C42FF),
};

// Set by each BuildModel, for the benchmark that turns the model.
engine::Transform* gHolder = nullptr;

void BuildModel(int cubes) {
    engine::SceneObject& holder = engine::SceneObject::Create("Model");
    gHolder = &holder.transform();
    const int side = 32;
    for (int i = 0; i < cubes; ++i) {
        engine::SceneObject& voxel = engine::SceneObject::Create("Voxel", gHolder);
        // Fills rows along x, then z, then layers of 32 * 32 = 1024 cubes upwards: cube 1100 lands
        // at x = 12, z = 2, y = 1.
        const int x = i % side, z = (i / side) % side, y = i / (side * side);
        voxel.transform().SetLocalPosition({static_cast<float>(x - side / 2) * 0.25f,
                                            static_cast<float>(y) * 0.25f,
                                            static_cast<float>(z - side / 2) * 0.25f});
        // The same 0.25 as the grid step above, so scale and spacing must change together.
        voxel.transform().SetLocalScale({0.25f, 0.25f, 0.25f});
        auto& renderer = voxel.AddComponent<engine::MeshRenderer>();
        // Integer division gives patches of one colour, 4 cubes wide, 3 high and 5 deep, instead
        // of a new colour at each cube.
        renderer.material.color = kPalette[(x / 4 + y / 3 + z / 5) % 6];
    }
    engine::SceneObject& camera = engine::SceneObject::Create("Main Camera");
    camera.transform().SetPosition({0, 9, -14});
    camera.transform().LookAt({0, 2, 0});
    camera.AddComponent<engine::Camera>();
}

void BuildHud(int elements) {
    auto& canvas = engine::SceneObject::Create("Canvas").AddComponent<engine::Canvas>();
    for (int i = 0; i < elements; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Element", &canvas.transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({220, 90});
        // Four columns at x = -360, -120, 120 and 360. With 200 elements there are 50 rows, from y
        // = -1100 to 1056; rows are 44 apart but elements 90 high, so neighbouring rows overlap.
        rect.SetAnchoredPosition(
            {static_cast<float>(i % 4) * 240 - 360, static_cast<float>(i / 4) * 44 - 1100});
        // The last column is text, the third an image with a sprite, the first two plain coloured
        // images: of 200 elements, 50 labels and 150 images.
        if (i % 4 == 3) {
            auto& label = object.AddComponent<engine::Text>();
            char money[16];
            std::snprintf(money, sizeof money, "x%d", i * 7);
            label.text = std::string(money);
            label.fontSize = 40;
        } else {
            auto& image = object.AddComponent<engine::Image>();
            image.color = kPalette[i % 6];
            image.cornerRadius = 24;
            if (i % 4 == 2) image.sprite = "icons/money.png";
        }
    }
}

void SetUpFrame(int cubes) {
    engine::Engine& engine = *engine::Engine::Current();
    // The library may call a benchmark function several times to settle its iteration count; a
    // fresh scene keeps the cubes of earlier calls from adding up.
    engine.ReplaceActiveScene("Benchmark", -1);
    BuildModel(cubes);
    BuildHud(200);
    // One frame wakes, lays out and caches everything, as a running game would have.
    engine.Step(1.0 / 60.0);
    // Waits for the GL work issued so far, so that it does not run into the first timed frame.
    glFinish();
}

void ReportFrame(benchmark::State& state) {
    // Reads the counts of the last frame drawn, so it belongs after the timing loop.
    const engine::RenderStats& stats =
        engine::Engine::Current()->Service<engine::GlRenderer>().lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = static_cast<double>(stats.meshInstances);
    state.counters["ui_quads"] = static_cast<double>(stats.uiQuads);
}

void BM_RenderFrame(benchmark::State& state) {
    SetUpFrame(static_cast<int>(state.range(0)));
    auto& renderer = engine::Engine::Current()->Service<engine::GlRenderer>();
    for (auto _ : state) {
        renderer.RenderFrame();
        // The wait for drawing stays off the clock, yet still happens in each iteration so that
        // unfinished work does not pile up into the next one.
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    ReportFrame(state);
}
BENCHMARK(BM_RenderFrame)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The win: the finished model turns, so every cube's world matrix changes every frame.
void BM_RenderFrameTurningModel(benchmark::State& state) {
    SetUpFrame(static_cast<int>(state.range(0)));
    auto& renderer = engine::Engine::Current()->Service<engine::GlRenderer>();
    for (auto _ : state) {
        // Only the holder is turned and the cubes follow as its children. The call is part of the
        // timed work.
        gHolder->Rotate({0, 1.5f, 0});
        renderer.RenderFrame();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    ReportFrame(state);
}
BENCHMARK(BM_RenderFrameTurningModel)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_GatherInstances(benchmark::State& state) {
    SetUpFrame(static_cast<int>(state.range(0)));
    engine::Engine& engine = *engine::Engine::Current();
    // One object serves all iterations, so its construction is not timed.
    engine::FrameInstances instances;
    for (auto _ : state) {
        instances.Gather(engine.Service<engine::RenderRegistry>(),
                         engine.FindService<engine::ParticleSimulation>());
        // Using the count keeps the compiler from dropping the gathering as unused work.
        benchmark::DoNotOptimize(instances.instanceCount());
    }
    state.counters["instances"] = static_cast<double>(instances.instanceCount());
}
BENCHMARK(BM_GatherInstances)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Only the variable's presence matters: a value of 0 turns drawing on as well.
    const bool rasterise = std::getenv("VOXELSORT_BENCH_RASTERISE") != nullptr;
    // Must be set before the window opens, since Mesa reads it when it creates the driver's
    // screen. The last argument overwrites a value already there.
    if (!rasterise) setenv("GALLIUM_NOOP", "1", 1);
    // Puts the mode in the report, as timings from the two are not comparable.
    benchmark::AddCustomContext("gl", rasterise ? "llvmpipe, drawing" : "Mesa no-op driver, submit only");
    engine::WindowSettings settings;
    settings.offscreen = true;
    std::string error;
    const std::unique_ptr<engine::Window> window = engine::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    engine::Application::SetDataPath(VOXELSORT_ASSETS_DIR);
    {
        // The inner block ends the engine's life before the window's, and the renderer detaches
        // while both still exist.
        engine::Engine engine;
        if (!engine.Service<engine::GlRenderer>().Attach()) return 1;
        benchmark::RunSpecifiedBenchmarks();
        engine.Service<engine::GlRenderer>().Detach();
    }
    benchmark::Shutdown();
    return 0;
}
