/*
 * Checks how JSON scene and prefab documents become objects, and how loading reports failure. The
 * fixture points the engine's data path at a test folder. Tests write small documents there, list
 * the scenes in the scene manager's build list and load them by index, either at once or
 * asynchronously. A successful load is judged by the active scene's objects, and a failed one by
 * its error line and an empty scene. The last test covers requests for single data files, with and
 * without a platform fetcher.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "TestComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneDocument.h"
#include "platform/engine/SceneManager.h"

namespace {

using engine_tests::Holder;

class DocumentTest : public testing_support::EngineFixture {
protected:
    // The documents below name Holder as text and give paths relative to the data folder, so both
    // settings must be in place before a load.
    DocumentTest() {
        engine_tests::RegisterTestComponents();
        engine::Application::SetDataPath(dataDir());
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a load reads it. An existing file is replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dataDir() / name) << text; }
};

TEST_F(DocumentTest, ASceneDocumentBuildsFieldsReferencesAndBoundCalls) {
    // A refers to B/C before B appears in the document, so the load can only succeed if references
    // are resolved after the objects have been built.
    Write("scene.json", R"({"name": "Main", "objects": [
      {"name": "A", "position": [1, 2, 3], "components": [{"type": "Holder", "count": 3, "label": "hi",
        "tint": "#FF000080", "numbers": [4, 5], "target": "B/C", "peers": ["B/C"],
        "onPoke": [{"target": "B/C", "component": "Holder", "method": "AddPokes", "argument": 2}]}]},
      {"name": "B", "enabled": false, "children": [{"name": "C", "components": [{"type": "Holder"}]}]}]})");
    // A scene's place in this list is its build index, so the load below asks for index 0.
    engine->sceneManager().SetBuildList({"scene.json"});
    ASSERT_TRUE(engine->sceneManager().LoadScene(0));
    const auto& roots = engine->activeScene().rootObjects();
    ASSERT_EQ(roots.size(), 2u);
    Holder* a = roots[0]->Find<Holder>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a->label, "hi");
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(a->tint.a, 128.0f / 255.0f);
    EXPECT_EQ(a->numbers, (std::vector<int>{4, 5}));
    ASSERT_TRUE(a->target);
    EXPECT_EQ(a->target.Get()->Path(), "B/C");
    Holder* c = a->peers.at(0).Get();
    ASSERT_NE(c, nullptr);
    a->onPoke.Raise();
    // The bound call passes its argument of 2 to AddPokes on C, although the event belongs to A.
    EXPECT_EQ(c->pokes, 2);
    // B is loaded disabled, yet the reference to its child C was still resolved by path.
    EXPECT_FALSE(roots[1]->enabledSelf());
    EXPECT_EQ(roots[0]->transform().position(), (engine::Vector3{1, 2, 3}));
}

// Each case loads one faulty document and expects the load to fail with a single error that says
// where the fault is.
TEST_F(DocumentTest, BadDocumentsLoadNothingAndNameFileObjectAndField) {
    struct Case {
        std::string what;
        std::string document;
        std::string expected;  // part of the one error line
        // An optional second document that the faulty one includes or refers to. It is written
        // only when a name is given.
        std::string sideFile = "";
        std::string sideDocument = "";
    };
    // Puts all the openings before all the closings, so a depth of 2 with square brackets gives
    // [[]]. This makes documents far deeper than could be typed by hand.
    const auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The numeric cases each pass one limit: 1e400 is too big for a double and fails in the JSON
    // parser, 1e39 fits a double but exceeds a float's maximum of about 3.4e38, and 3000000000 is
    // above the largest 32-bit integer, 2147483647. The nesting cases do the same, with 5000
    // levels against 512 and 100 objects against 64.
    const Case cases[] = {
        {"not JSON", R"({"objects": [)", "bad.json: object \"(document)\", field \"-\": not JSON"},
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "object \"A\", field \"components[0]\": unknown component type \"Nope\""},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "cnt": 1}]}]})",
         "object \"A\", field \"Holder.cnt\": unknown field"},
        {"wrong type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Holder", "count": "3"}]}]}]})",
         "object \"A/B\", field \"Holder.count\": expected an integer"},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "Z"}]}]})",
         "object \"A\", field \"Holder.target\": no object at \"Z\""},
        {"bad element", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "numbers": [1, "x"]}]}]})",
         "field \"Holder.numbers[1]\": expected an integer"},
        {"unknown method", R"({"objects": [{"name": "A", "components": [{"type": "Holder",
           "onPoke": [{"target": "A", "component": "Holder", "method": "Nope"}]}]}]})",
         "Holder has no bindable method \"Nope\""},
        {"bad colour", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": "#12"}]}]})",
         "field \"Holder.tint\": bad colour"},
        {"missing prefab", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"prefab": "none.json"}}]}]})",
         "field \"Holder.target\": in the referenced prefab"},
        {"include of a missing file", R"({"objects": [{"name": "A", "include": "missing.json"}]})",
         "field \"include\": in the included document"},
        {"path outside the data folder", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"prefab": "../x.json"}}]}]})",
         "not a file inside the data folder"},
        {"cut short", R"({"objects": [{"name": "A", "comp)", "bad.json: object \"(document)\", field \"-\": not JSON"},
        {"number no double holds", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
         "bad.json: object \"(document)\", field \"-\": not JSON: [json.exception.out_of_range.406] number overflow"},
        {"number no float holds", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
         "object \"A\", field \"position\": 1e+39 is outside the range of a 32-bit float"},
        {"number no int holds", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 3000000000}]}]})",
         "field \"Holder.count\": 3000000000 is outside the range of a 32-bit integer"},
        {"object where a list belongs", R"({"objects": [{"name": "A", "components": {"type": "Holder"}}]})",
         "object \"A\", field \"components\": expected an array"},
        {"list where an object belongs", R"({"objects": [{"name": "A", "children": [[1]]}]})",
         "object \"A/(unnamed)\", field \"-\": expected an object node"},
        {"no objects", R"({"name": "Main"})", "field \"objects\": a scene document is"},
        {"a scene name that is not text", R"({"name": 5, "objects": []})", "field \"name\": expected a string"},
        {"component without a type", R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
         "field \"components[0]\": expected {\"type\": name, ...}"},
        {"JSON nested thousands deep",
         R"({"objects": [{"name": "A", "components": [{"type": "Holder", "numbers": )" + nested("[", "]", 5000) + "}]}]}",
         "bad.json: object \"(document)\", field \"-\": nests deeper than 512 levels"},
        {"objects nested past the limit", R"({"objects": [)" + nested(R"({"children": [)", "]}", 100) + "]}",
         "objects nest more than 64 deep"},
        {"includes chained past the limit", R"({"objects": [{"include": "deep.json"}]})",
         "documents refer to one another more than 16 deep: bad.json -> deep.json -> deeper.json -> deeper1.json",
         "deep.json", R"({"children": [{"include": "deeper.json"}]})"},
        {"a fault inside an included node", R"({"objects": [{"name": "A", "include": "part.json"}]})",
         "part.json: object \"A/B\", field \"Holder.count\": expected an integer", "part.json",
         R"({"children": [{"name": "B", "components": [{"type": "Holder", "count": "3"}]}]})"},
        {"an include of itself", R"({"objects": [{"name": "A", "include": "loop.json"}]})",
         "documents refer to themselves: bad.json -> loop.json -> loop.json", "loop.json",
         R"({"name": "Loop", "children": [{"include": "loop.json"}]})"},
        {"a key given twice in a node",
         R"({"objects": [{"name": "A", "children": [{"name": "HUD", "components": [{"type": "Holder"}], "components": []}]}]})",
         "bad.json: object \"A/HUD\", field \"components\": duplicate key"},
        {"a field given twice in a component", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1, "count": 2}]}]})",
         "bad.json: object \"A\", field \"Holder.count\": duplicate key"},
        {"a key given twice in a bound call", R"({"objects": [{"name": "A", "components": [{"type": "Holder",
           "onPoke": [{"target": "A", "component": "Holder", "method": "AddPokes", "method": "AddPokes"}]}]}]})",
         "bad.json: object \"A\", field \"Holder.onPoke[0].method\": duplicate key"},
        {"a key given twice in the scene", R"({"objects": [], "objects": [{"name": "A"}]})",
         "bad.json: object \"(document)\", field \"objects\": duplicate key"},
        {"a key given twice in a referenced prefab",
         R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"prefab": "twice.json"}}]}]})",
         "in the referenced prefab: twice.json: object \"Twice/Inner\", field \"Holder.label\": duplicate key", "twice.json",
         R"({"name": "Twice", "children": [{"name": "Inner", "components": [{"type": "Holder", "label": "a", "label": "b"}]}]})"},
        {"a prefab that refers to itself",
         R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": {"prefab": "self.json"}}]}]})",
         "documents refer to themselves: bad.json -> self.json -> self.json", "self.json",
         R"({"name": "Self", "components": [{"type": "Holder", "target": {"prefab": "self.json"}}]})"},
    };
    // Files that deep.json reaches: each includes the next, one object further down.
    for (int i = 0; i < 20; ++i)
        Write("deeper" + std::string(i == 0 ? "" : std::to_string(i)) + ".json",
              R"({"children": [{"include": "deeper)" + std::to_string(i + 1) + R"(.json"}]})");
    // One entry is enough, as each case overwrites bad.json and loads index 0 again.
    engine->sceneManager().SetBuildList({"bad.json"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Side files stay in the folder for later cases, so each case uses a name of its own. The
        // files meant to be missing are never written.
        if (!c.sideFile.empty()) Write(c.sideFile, c.sideDocument);
        Write("bad.json", c.document);
        // Without this, errors from earlier cases would add to the count below.
        ClearLog();
        EXPECT_FALSE(engine->sceneManager().LoadScene(0));
        // Exactly one line is expected, so a fault deep in an included document must not be
        // reported again by each document above it. An assertion is used because the next check
        // reads the last log entry, which needs a log that isn't empty.
        ASSERT_EQ(CountLog("", engine::LogType::Error), 1);
        EXPECT_NE(logs().back().message.find(c.expected), std::string::npos) << logs().back().message;
        // Faults often come after valid objects in the document, so whatever was built before the
        // fault has to be removed again.
        EXPECT_EQ(engine->activeScene().objectCount(), 0u) << "nothing of the document stays";
        Step();
    }
}

// The including node's own keys win over the included document's: panel.json calls itself Panel,
// but the object ends up as Settings at the given position.
TEST_F(DocumentTest, IncludedNodesBuildInPlaceAndTheirObjectsCanBeReferenced) {
    Write("panel.json", R"({"name": "Panel", "children": [{"name": "Label", "components": [{"type": "Holder", "count": 1}]}]})");
    Write("scene.json", R"({"objects": [
      {"include": "panel.json", "name": "Settings", "position": [0, 1, 0]},
      {"name": "User", "components": [{"type": "Holder", "target": "Settings/Label"}]}]})");
    engine->sceneManager().SetBuildList({"scene.json"});
    ASSERT_TRUE(engine->sceneManager().LoadScene(0));
    const auto& roots = engine->activeScene().rootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Settings");
    EXPECT_EQ(roots[0]->transform().position(), (engine::Vector3{0, 1, 0}));
    ASSERT_TRUE(roots[1]->Find<Holder>()->target);
    // The path uses the name the object has after the include, so Panel/Label would not lead here.
    EXPECT_EQ(roots[1]->Find<Holder>()->target.Get()->Path(), "Settings/Label");
}

TEST_F(DocumentTest, PrefabsAreSharedTemplatesAndDataDocumentsLoadOnce) {
    Write("thing.json", R"({"name": "Thing", "components": [{"type": "Holder", "count": 9}]})");
    engine::SceneObject* first = engine::Assets::LoadPrefab("thing.json");
    ASSERT_NE(first, nullptr);
    // Both loads must give the same object and not an equal copy, so a change made to the template
    // would be seen by everyone who loads it.
    EXPECT_EQ(first, engine::Assets::LoadPrefab("thing.json"));
    EXPECT_EQ(engine->activeScene().objectCount(), 0u) << "templates live outside the scene";
    Step();
    // Read after a frame has run, to show that the template outlives a step although no scene
    // holds it.
    EXPECT_EQ(first->Find<Holder>()->count, 9);
}

TEST_F(DocumentTest, AsyncLoadReadsOnAWorkerAndActivatesOnTheMainThread) {
    Write("first.json", R"({"name": "First", "objects": [{"name": "Old", "components": [{"type": "Holder"}]}]})");
    Write("second.json", R"({"name": "Second", "objects": [{"name": "New", "components": [{"type": "Holder"}]}]})");
    engine->sceneManager().SetBuildList({"first.json", "second.json"});
    ASSERT_TRUE(engine->sceneManager().LoadScene(0));
    // A handle and not a pointer, because the object is destroyed by the scene change and the
    // handle can still be tested afterwards.
    const engine::ObjectHandle old = engine->activeScene().rootObjects().front()->handle();
    auto operation = engine->sceneManager().LoadSceneAsync(1);
    int completions = 0;
    // The counter is captured by reference and must come out as exactly 1, so a completion raised
    // again on a later frame would fail the test.
    operation->completed.AddListener([&] { ++completions; });
    std::vector<float> progress;
    // Frames run far faster than a thread starts; give the worker real time.
    for (int i = 0; i < 5000 && !operation->isDone(); ++i) {
        // Sampled before each step, so the list begins with the value from right after the
        // request.
        progress.push_back(operation->progress());
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Progress may stand still between frames but must not go backwards.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(old) << "the old scene is gone";
    EXPECT_EQ(engine->activeScene().name(), "Second");
    EXPECT_EQ(engine->activeScene().buildIndex(), 1);
}

TEST_F(DocumentTest, WaitingForLoadsActivatesOnTheFirstFrameAfterTheRequest) {
    Write("next.json", R"({"name": "Next", "objects": [{"name": "New"}]})");
    engine->sceneManager().SetBuildList({"next.json"});
    // With this set, one step is enough to finish the load, so the test needs no sleeping loop
    // like the one above.
    engine->sceneManager().SetWaitForLoads(true);
    auto operation = engine->sceneManager().LoadSceneAsync(0);
    // Even in this mode the request itself must not switch scenes; that is left to the next frame.
    EXPECT_FALSE(operation->isDone());
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(engine->activeScene().name(), "Next");
}

// The error is logged during the call, but completion waits for a frame. The listener is added
// only after the call returns and would miss a completion raised inside it.
TEST_F(DocumentTest, AnAsyncLoadOfAnUnknownIndexStillCompletesOnALaterFrame) {
    engine->sceneManager().SetBuildList({});
    auto operation = engine->sceneManager().LoadSceneAsync(3);
    int completions = 0;
    operation->completed.AddListener([&] { ++completions; });
    EXPECT_EQ(CountLog("Scene with build index 3 is not in the build list", engine::LogType::Error), 1);
    EXPECT_FALSE(operation->isDone()) << "never inside the call that asked";
    Step();
    EXPECT_TRUE(operation->isDone());
    // A failed load still counts as done, so code waiting on isDone does not wait forever and has
    // to ask failed as well.
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(completions, 1);
}

}  // namespace

// Without a platform fetcher a data file is there or not; with one, the platform answers, when it can.
TEST_F(DocumentTest, ADataFileIsAskedOfThePlatformOrFoundInTheDataFolder) {
    Write("here.json", "{}");
    std::vector<std::pair<std::string, bool>> answers;
    // The returned callback holds its own copy of the path, as the parameter is gone once note
    // returns. The answers are held by reference and must outlive each callback.
    const auto note = [&](std::string path) {
        return [&answers, path](bool arrived) { answers.emplace_back(path, arrived); };
    };
    engine::Application::RequestDataFile("here.json", note("here.json"));
    engine::Application::RequestDataFile("fonts/missing.ttf", note("fonts/missing.ttf"));
    using Answers = std::vector<std::pair<std::string, bool>>;
    // No frame is stepped in between, so without a fetcher both answers arrive before the request
    // returns, in the order asked.
    EXPECT_EQ(answers, (Answers{{"here.json", true}, {"fonts/missing.ttf", false}}));

    std::vector<std::pair<std::string, engine::Application::DataFileDone>> asked;
    // Stores the callback instead of calling it, which lets the test choose when the platform
    // answers.
    engine::Application::SetDataFileFetcher([&](const std::string& path, engine::Application::DataFileDone done) {
        asked.emplace_back(path, std::move(done));
    });
    // Drops the two earlier answers, so the checks below see only what comes through the fetcher.
    answers.clear();
    engine::Application::RequestDataFile("fonts/late.ttf", note("fonts/late.ttf"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "fonts/late.ttf");
    // The file is absent from the data folder, yet no failure is reported: with a fetcher set, the
    // request stays open until the platform answers.
    EXPECT_TRUE(answers.empty());
    // Plays the platform's part by reporting that the file arrived, and the answer is passed on
    // with no step needed.
    asked[0].second(true);
    EXPECT_EQ(answers, (Answers{{"fonts/late.ttf", true}}));
    // The fetcher refers to a local variable and is held in static state, so it has to be removed
    // before the test returns.
    engine::Application::SetDataFileFetcher({});
}
