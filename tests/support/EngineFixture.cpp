/*
 * Sets up and tears down a headless engine around one test and gives the test control of time,
 * input and logs. The constructor points the application at its folders and fixes the screen size,
 * then creates the engine. Time advances by fixed frames through Step and StepSeconds, and queued
 * input waits for those frames. Log lines collect in _logs, which the query methods search.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

#include "platform/engine/Screen.h"

namespace testing_support {

EngineFixture::EngineFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    std::string safe;
    // Parameterised test names contain slashes, which would make nested folders: Suite/Case.Name/0
    // becomes Suite_Case.Name_0.
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '.') ? c : '_';
    // The process id keeps apart the same test run at once from two build trees.
    _dataDir = std::filesystem::temp_directory_path() / "voxelsort-tests" / (safe + "." + std::to_string(getpid()));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    engine::Application::SetPersistentDataPath(_dataDir);
    engine::Application::SetDataPath(AssetsDir());
    engine::Screen::SetSize(540, 1170);
    engine::Screen::SetSafeAreaInsets({});
    // Listening starts before the engine exists, so lines logged while it starts are kept too.
    _logToken = engine::Application::AddLogListener(
        [this](const std::string& message, const std::string& stack, engine::LogType type) {
            _logs.push_back({message, stack, type});
        });
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{1});
}

EngineFixture::~EngineFixture() {
    // The engine goes first, while the listener can still record lines from its shutdown. The
    // listener captures this, so it must be removed before the fixture is gone.
    engine.reset();
    engine::Application::RemoveLogListener(_logToken);
    // With an error code, a failed clean-up does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineFixture::StepSeconds(double seconds) {
    // The small allowance absorbs rounding in the summed frame times: 0.5 s is 30 frames, and a
    // clock a hair short of that must not cost a 31st.
    const double end = engine->clock().now() + seconds - 1e-9;
    while (engine->clock().now() < end) engine->Step(kFrame);
}

void EngineFixture::PressKey(engine::KeyCode key) {
    engine->input().QueueKey(key, true);
    engine->input().QueueKey(key, false);
}

void EngineFixture::QueueTap(engine::Vector2 position, int finger) {
    engine->input().QueuePointer(finger, engine::PointerEvent::Down, position);
    engine->input().QueuePointer(finger, engine::PointerEvent::Up, position);
}

int EngineFixture::CountLog(const std::string& text, engine::LogType type) const {
    int count = 0;
    for (const auto& e : _logs) count += (e.type == type && e.message.find(text) != std::string::npos) ? 1 : 0;
    return count;
}

bool EngineFixture::HasLog(const std::string& text) const {
    for (const auto& e : _logs) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> EngineFixture::UnexpectedErrors(const std::vector<std::string>& expected) const {
    std::vector<std::string> errors;
    for (const auto& e : _logs) {
        const bool isError = e.type != engine::LogType::Log && e.type != engine::LogType::Warning;
        // Compares whole messages, unlike HasLog and CountLog, which accept a part.
        if (isError && std::find(expected.begin(), expected.end(), e.message) == expected.end()) errors.push_back(e.message);
    }
    return errors;
}

std::filesystem::path EngineFixture::AssetsDir() { return std::filesystem::path(VOXELSORT_SOURCE_DIR) / "assets"; }

std::filesystem::path EngineFixture::BuiltAssetsDir() { return VOXELSORT_BUILT_ASSETS_DIR; }

std::filesystem::path EngineFixture::OutputDir() {
    const char* dir = std::getenv("VOXELSORT_TEST_OUTPUT");
    // An empty variable counts as unset.
    std::filesystem::path out = dir && *dir ? dir : std::filesystem::temp_directory_path() / "voxelsort-test-output";
    std::filesystem::create_directories(out);
    return out;
}

}  // namespace testing_support
