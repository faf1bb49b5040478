/*
 * Opens the loading scene through SceneManager and checks its dotted text, its progress bar and
 * the engine settings it changes around a load. A test writes any extra files first, opens scene 0
 * of a build list and then steps frames. With one entry in the list there is nothing to go on to;
 * with two, the second is loaded while the frames continue. Collector mode and loading priority
 * are static in Application, so SetUp gives them known values each time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ControllerSceneTest.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game_tests {
namespace {

using engine::Application;
using engine::GarbageCollectorMode;
using engine::ThreadPriority;

// The bar starts at 0.25, a value the tests do not accept later, so a bar that the loader never
// wrote to would show up.
constexpr const char* kLoadingScene = R"({"name": "Loading", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0.25}]},
      {"name": "Text", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]},
        {"type": "Text", "textKey": "loading.text"}]}]},
    {"name": "Loader", "components": [{"type": "LoadingScene", "fillBar": "Canvas/Bar",
      "loadingText": "Canvas/Text"}]}]})";
constexpr const char* kMainScene = R"({"name": "Main", "objects": [{"name": "Board"}]})";

// The loading scene opened from its own document, as the program opens it.
class LoadingSceneTest : public ControllerSceneTest {
protected:
    // The scenes and texts go into a data folder below dataDir(), while the preferences file sits
    // in dataDir() itself. The texts are copied because the label finds its words by key under the
    // data path.
    void SetUp() override {
        const std::filesystem::path data = dataDir() / "data";
        std::filesystem::create_directories(data);
        std::ofstream(data / "loading.json") << kLoadingScene;
        std::ofstream(data / "main.json") << kMainScene;
        std::filesystem::copy(AssetsDir() / "texts", data / "texts");
        Application::SetDataPath(data);
        Application::garbageCollectorMode = GarbageCollectorMode::Enabled;
        Application::backgroundLoadingPriority = ThreadPriority::BelowNormal;
    }
    // Entry 0 is the scene that opens. A failed ASSERT_TRUE here leaves only this helper, and the
    // calling test carries on.
    void Open(std::vector<std::string> buildList) {
        engine::SceneManager::Get().SetBuildList(std::move(buildList));
        ASSERT_TRUE(engine::SceneManager::Get().LoadScene(0));
    }
    std::string Scene() const { return engine->activeScene().name(); }
    const std::string& Text() const { return Get<engine::Text>("Canvas/Text").text; }
};

TEST_F(LoadingSceneTest, TheDotsRunTwoThreeOneEveryHalfSecond) {
    // Without a main scene to load, the loading scene stays and its text keeps going.
    Open({"loading.json"});
    struct Change {
        double at;
        std::string text;
    };
    // The first entry is the text before any frame has run. After that an entry is added only when
    // the text differs from the last one, so its time is that of the change.
    std::vector<Change> changes = {{0, Text()}};
    // The sixth text is due at 2.5 s and a seventh at 3.0 s, so stopping just past 2.6 s catches
    // exactly six.
    while (Now() < 2.6) {
        Step();
        if (Text() != changes.back().text) changes.push_back({Now(), Text()});
    }
    const std::vector<std::string> expected = {"Loading",  "Loading..", "Loading...",
                                               "Loading.", "Loading..", "Loading..."};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].text, expected[i]);
        if (i > 0) {
            // Change i is due at i half seconds, so the single dot at index 3 belongs at 1.5 s,
            // give or take two frames.
            EXPECT_NEAR(changes[i].at, 0.5 * static_cast<double>(i), 2 * kFrame) << changes[i].text;
        }
    }
    EXPECT_EQ(Get<engine::Image>("Canvas/Bar").fillAmount, 0.0f)
        << "a load that cannot start reports no progress for the frame before it completes";
}

TEST_F(LoadingSceneTest, TheFirstTextIsInTheLanguageThePreferencesFileNames) {
    // Written before the scene opens, so that the very first text is already French.
    std::ofstream(dataDir() / "preferences.json") << R"({"language": "fr"})";
    Open({"loading.json"});
    Step();
    EXPECT_EQ(Text(), "Chargement");
}

TEST_F(LoadingSceneTest, TheLoadRunsWithTheCollectorOffAndHighPriorityThenRestoresBoth) {
    Open({"loading.json", "main.json"});
    Step();
    EXPECT_EQ(Application::garbageCollectorMode, GarbageCollectorMode::Enabled)
        << "the load starts a frame later";
    Step();
    EXPECT_EQ(Application::garbageCollectorMode, GarbageCollectorMode::Disabled);
    EXPECT_EQ(Application::backgroundLoadingPriority, ThreadPriority::High);
    const float fill = Get<engine::Image>("Canvas/Bar").fillAmount;
    // How far the worker has got by this frame is not fixed, so either value is accepted, but not
    // the 0.25 from the document.
    EXPECT_TRUE(fill == 0.0f || fill == 0.9f) << "the bar shows the load's progress, not " << fill;

    // The document is read on a worker thread; frames go on at a real pace until it is in.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The time limit turns a load that never finishes into a failed scene check below instead of
    // an endless loop.
    while (Scene() == "Loading" && std::chrono::steady_clock::now() < giveUp) {
        ASSERT_EQ(Application::garbageCollectorMode, GarbageCollectorMode::Disabled);
        ASSERT_EQ(Application::backgroundLoadingPriority, ThreadPriority::High);
        // Stepping only moves game time; the worker thread needs real time to read the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    ASSERT_EQ(Scene(), "Main");
    EXPECT_EQ(Application::garbageCollectorMode, GarbageCollectorMode::Enabled);
    // The priority ends at Normal, although SetUp had put it at BelowNormal: the scene sets a
    // fixed value and does not bring back the one it found.
    EXPECT_EQ(Application::backgroundLoadingPriority, ThreadPriority::Normal);
}

}  // namespace
}  // namespace game_tests
