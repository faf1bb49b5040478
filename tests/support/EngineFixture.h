#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Vector3.h"

namespace testing_support {

// A headless engine for one test: fixed frame time, a private data folder, captured log lines.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Key down in the next frame, up in the one after.
    void PressKey(engine::KeyCode key);
    // Finger down in the next frame, up in the one after (at screen pixels, origin bottom-left).
    void QueueTap(engine::Vector2 position, int finger = 0);

    // Log lines written since the fixture started (or since ClearLog).
    const std::vector<engine::LogEntry>& logs() const { return _logs; }
    int CountLog(const std::string& text, engine::LogType type) const;
    bool HasLog(const std::string& text) const;
    // Error and exception lines so far, leaving out those whose text is in `expected`.
    std::vector<std::string> UnexpectedErrors(const std::vector<std::string>& expected = {}) const;
    void ClearLog() { _logs.clear(); }

    // The folder that Application::persistentDataPath() points to, emptied for each test.
    const std::filesystem::path& dataDir() const { return _dataDir; }
    // The repository's assets folder, as Application::dataPath().
    static std::filesystem::path AssetsDir();
    // The assets as the build ships them, with the fonts it cut for each language.
    static std::filesystem::path BuiltAssetsDir();
    // Where tests write pictures for people to look at.
    static std::filesystem::path OutputDir();

    std::unique_ptr<engine::Engine> engine;

private:
    std::vector<engine::LogEntry> _logs;
    engine::LogListenerToken _logToken = 0;
    std::filesystem::path _dataDir;
};

}  // namespace testing_support
