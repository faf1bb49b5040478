/*
 * Checks what the on-screen console lists and displays for log entries, exceptions and failed
 * tasks. The tests write through Debug or let a task throw, then compare the console's list and
 * its label. Entries written on the main thread show up within the call, while task failures need
 * a frame step and the content height needs two.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ConsoleScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedTaskException.h"

namespace game_tests {
namespace {

using engine::Debug;
using engine::LogType;

constexpr const char* kLog = "<color=white>LOG: </color>";
constexpr const char* kWarning = "<color=yellow>WARNING: </color>";
constexpr const char* kError = "<color=red>ERROR: </color>";

class OnScreenConsoleTest : public ConsoleScene {};

TEST_F(OnScreenConsoleTest, EachLogTypeGetsItsPrefix) {
    struct Case {
        LogType type;
        const char* prefix;
    };
    for (const Case& c :
         {Case{LogType::Log, kLog}, Case{LogType::Warning, kWarning}, Case{LogType::Error, kError},
          Case{LogType::Assert, kError}, Case{LogType::Exception, kError}}) {
        // One console serves every case, and without clearing it the label would still hold the
        // earlier entries.
        console->Clear();
        // The stack trace is passed in but must not show, as this test does not switch
        // _showStackTrace on.
        Debug::Write(c.type, "abc", "at Somewhere()");
        EXPECT_EQ(label->text, std::string(c.prefix) + "abc") << engine::LogTypeName(c.type);
    }
}

TEST_F(OnScreenConsoleTest, AnExceptionLoggedByTheEngineIsAnError) {
    Debug::LogException(std::runtime_error("broken"));
    EXPECT_EQ(Newest(), std::string(kError) + "broken");
}

TEST_F(OnScreenConsoleTest, ASwitchedOffTypeIsDroppedAndTheOthersStay) {
    struct Case {
        const char* field;
        std::vector<std::string> kept;  // newest first
    };
    for (const Case& c : {Case{"_showLogs", {std::string(kError) + "e", std::string(kWarning) + "w"}},
                          Case{"_showWarningss", {std::string(kError) + "e", std::string(kLog) + "i"}},
                          Case{"_showErrors", {std::string(kWarning) + "w", std::string(kLog) + "i"}}}) {
        // Turns all three types back on first, since the case before left its own type off.
        SetField(*console, "_showLogs", true);
        SetField(*console, "_showWarningss", true);
        SetField(*console, "_showErrors", true);
        SetField(*console, c.field, false);
        console->Clear();
        Debug::Log("i");
        Debug::LogWarning("w");
        Debug::LogError("e");
        // Written as i, w, e, the entries read back as e, w, i without the one that was switched
        // off.
        EXPECT_EQ(console->logs(), c.kept) << c.field;
    }
}

TEST_F(OnScreenConsoleTest, TheStackTraceFollowsInSmallPrint) {
    SetField(*console, "_showStackTrace", true);
    Debug::Write(LogType::Log, "abc", "at Frame()");
    // The trace starts on a line of its own, inside the same list entry as the message.
    EXPECT_EQ(Newest(), std::string(kLog) + "abc\n<size=7>at Frame()</size>");
}

TEST_F(OnScreenConsoleTest, KeepsTheNewestHundredEntriesNewestFirst) {
    for (int i = 0; i <= 100; ++i) Debug::Log("line " + std::to_string(i));
    ASSERT_EQ(console->logs().size(), 100u);
    EXPECT_EQ(console->logs().front(), std::string(kLog) + "line 100");
    EXPECT_EQ(console->logs().back(), std::string(kLog) + "line 1");
    EXPECT_EQ(label->text.substr(0, label->text.find('\n')), std::string(kLog) + "line 100");
}

TEST_F(OnScreenConsoleTest, ContentHeightFollowsTheRenderedLinesAfterTwoFrameEnds) {
    Debug::Log("first\nsecond\nthird");
    Step();
    EXPECT_EQ(content->size().y, 0.0f) << "one frame end is not enough";
    Step();
    // One entry with two line breaks counts as three rendered lines, 11 units each: the height
    // follows lines, not entries.
    EXPECT_FLOAT_EQ(content->size().y, 33.0f);
}

TEST_F(OnScreenConsoleTest, ClearEmptiesTheListAndKeepsTheHeight) {
    Debug::Log("old");
    Step(2);
    const float height = content->size().y;
    console->Clear();
    EXPECT_TRUE(console->logs().empty());
    EXPECT_EQ(label->text, "");
    // Compared exactly and with no frame in between, so this covers only what Clear itself does to
    // the height.
    EXPECT_EQ(content->size().y, height);
    Debug::Log("new");
    EXPECT_EQ(label->text, std::string(kLog) + "new");
}

TEST_F(OnScreenConsoleTest, AnUnobservedTaskFailureIsShownAsAnError) {
    engine::Task::Run([] { throw std::runtime_error("worker broke"); });
    engine::Task::WaitForAll();
    // The wait only lets the worker finish; the failure gets into the list during this frame.
    Step();
    ASSERT_FALSE(console->logs().empty());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with". What stands between "Task " and the colon is left open.
    EXPECT_EQ(Newest().rfind(std::string(kError) + "Task ", 0), 0u) << Newest();
    EXPECT_NE(Newest().find(": "), std::string::npos);
    EXPECT_NE(Newest().find("worker broke"), std::string::npos);
}

TEST_F(OnScreenConsoleTest, UnhooksWhenDestroyed) {
    // Counted before the removal, so the expected drop by one holds however many other listeners
    // there are.
    const std::size_t failureListeners = engine::UnobservedTaskException::ListenerCount();
    engine::Destroy(console->sceneObject());
    Step();
    EXPECT_EQ(engine::UnobservedTaskException::ListenerCount(), failureListeners - 1);
    // From here on nothing is compared: a log line and a failed task just have to get through
    // without the console.
    Debug::Log("after the console");
    engine::Task::Run([] { throw std::runtime_error("nobody listens"); });
    engine::Task::WaitForAll();
    Step();
}

}  // namespace
}  // namespace game_tests
