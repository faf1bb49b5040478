#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameLoop.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Time.h"

namespace bench_engine {
namespace {

using namespace engine;

// The cheapest every-frame step a game component has: read the frame time, change a field.
class Spinner : public Component {
public:
    float angle = 0;
    void OnUpdate() override { angle += 90.0f * Time::deltaTime(); }
};

void BM_ComponentUpdate(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Engine engine;
    std::vector<Spinner*> spinners;
    for (std::int64_t i = 0; i < count; ++i)
        spinners.push_back(&SceneObject::Create("Spinner").AddComponent<Spinner>());
    RunFrames(state, count, [&] { engine.Step(kFrameSeconds); });
    benchmark::DoNotOptimize(spinners.front()->angle);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000);

// Three components of the kinds a level template carries: numbers, text and a vector, and references
// inside the template that every copy remaps.
class Part : public Component {
public:
    int count = 3;
    float speed = 1.5f;
    ObjectHandle target;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("speed", speed);
        v("target", target);
    }
};

class Label : public Component {
public:
    std::string text = "Slot";
    Vector3 offset{0, 1, 0};
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("offset", offset);
    }
};

class Link : public Component {
public:
    bool flag = true;
    ComponentHandle<Part> part;
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("part", part);
    }
};

// A root with nine children, each of the ten objects with one Part, Label and Link.
SceneObject& BuildTemplate(Engine& engine) {
    SceneObject& root = engine.templateStore().CreateObject("Board", nullptr);
    std::vector<SceneObject*> objects{&root};
    for (int i = 0; i < 9; ++i) {
        objects.push_back(
            &engine.templateStore().CreateObject("Slot" + std::to_string(i), &root.transform()));
    }
    for (SceneObject* object : objects) {
        Part& part = object->AddComponent<Part>();
        part.target = root.handle();
        object->AddComponent<Label>();
        object->AddComponent<Link>().part = &part;
    }
    return root;
}

void BM_Clone(benchmark::State& state) {
    const std::int64_t copies = state.range(0);
    Engine engine;
    ComponentRegistry::Get().Register<Part>("BenchPart");
    ComponentRegistry::Get().Register<Label>("BenchLabel");
    ComponentRegistry::Get().Register<Link>("BenchLink");
    const SceneObject& original = BuildTemplate(engine);
    std::vector<SceneObject*> made;
    made.reserve(static_cast<std::size_t>(copies));
    // One frame copies the template `copies` times; the copies are destroyed at the end of that frame.
    RunFrames(state, copies, [&] {
        for (std::int64_t i = 0; i < copies; ++i) made.push_back(&Clone(original));
        for (SceneObject* copy : made) Destroy(*copy);
        made.clear();
        engine.Step(kFrameSeconds);
    });
}
BENCHMARK(BM_Clone)->Arg(1000);

}  // namespace
}  // namespace bench_engine
