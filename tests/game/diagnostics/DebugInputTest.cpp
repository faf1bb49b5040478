/*
 * Checks how text entered in an input field reaches the debug components on a target object. The
 * tests put probes on the Speed object, end an edit either directly or through click and key
 * events, and then read from the probes which kinds of value arrived. The locale is shared by the
 * whole process, so the fixture puts the classic one back after each test.
 */
#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

#include "ControllerSceneTest.h"
#include "game/diagnostics/IDebuggable.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game_tests {
namespace {

// Takes all three kinds of value and remembers what it got.
class Probe : public engine::Component,
              public game::IDebuggable<float>,
              public game::IDebuggable<int>,
              public game::IDebuggable<bool> {
public:
    void SetValue(float value) override { number = value; }
    void SetValue(int value) override { whole = value; }
    void SetValue(bool value) override { flag = value; }

    // Empty means that SetValue was not called for this kind, which a plain 0 or false could not
    // show.
    std::optional<float> number;
    std::optional<int> whole;
    std::optional<bool> flag;
};

// Takes floats only and throws on each one, to show what happens to the kinds that come after it.
class FailingFloat : public engine::Component, public game::IDebuggable<float> {
public:
    void SetValue(float) override { throw std::runtime_error("no"); }
};

// A locale that writes 1.234,5 for one thousand two hundred and thirty-four and a half.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

class DebugInputTest : public ControllerSceneTest {
protected:
    void SetUp() override {
        Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                   {"name": "Field", "components": [{"type": "RectTransform", "sizeDelta": [400, 80]},
                     {"type": "Image"}, {"type": "InputField", "textComponent": "Canvas/Field/Text",
                      "placeholder": "Canvas/Field/Placeholder"}],
                    "children": [
                      {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
                      {"name": "Placeholder", "components": [{"type": "RectTransform"},
                        {"type": "Text", "raycastTarget": false}]}]}]},
                 {"name": "Speed"},
                 {"name": "Debug", "components": [{"type": "DebugInput", "_debugTarget": "Speed",
                   "_inputField": "Canvas/Field", "_placeHolderText": "Canvas/Field/Placeholder"}]}])");
        Step();
    }
    // Runs even when an assertion has failed, so the comma format cannot leak into later tests.
    void TearDown() override { std::locale::global(std::locale::classic()); }

    engine::InputField& field() { return Get<engine::InputField>("Canvas/Field"); }
    // Ends an edit with `text` in the field, as return or a press elsewhere does.
    void Enter(const std::string& text) {
        // The text is set before the edit is opened and ended, so the end of the edit finds the
        // complete text.
        field().SetText(text);
        field().ActivateInputField();
        field().EndEdit();
    }

    // One typed text and what each kind should receive; an empty optional means that kind must get
    // no call at all.
    struct Case {
        const char* text;
        std::optional<float> number;
        std::optional<int> whole;
        std::optional<bool> flag;
    };
    // Runs one case with a probe of its own, so a value left from an earlier case cannot pass for
    // a new one.
    void Check(const Case& c) {
        engine::SceneObject& target = Object("Speed");
        Probe& probe = target.AddComponent<Probe>();
        Enter(c.text);
        EXPECT_EQ(probe.number, c.number) << '"' << c.text << '"';
        EXPECT_EQ(probe.whole, c.whole) << '"' << c.text << '"';
        EXPECT_EQ(probe.flag, c.flag) << '"' << c.text << '"';
        // The old probe has to be gone before the next case, because only the first component of a
        // kind gets the value.
        engine::Destroy(probe);
        Step();
    }
};

TEST_F(DebugInputTest, ThePlaceholderNamesTheTarget) {
    EXPECT_EQ(Get<engine::Text>("Canvas/Field/Placeholder").text, "Speed");
}

TEST_F(DebugInputTest, TypedTextReachesEveryKindOfDebuggable) {
    // The whole numbers show halves going to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. The flag follows the float rather than the int, so 0.5 gives whole 0 but flag
    // true. Text that is a number only in part, such as "12abc" or "1e", reaches no kind.
    const Case cases[] = {
        {"2.5", 2.5f, 2, true},
        {"3.5", 3.5f, 4, true},
        {"-2.5", -2.5f, -2, true},
        {"0", 0.0f, 0, false},
        {"-3", -3.0f, -3, true},
        {" 1,234.5 ", 1234.5f, 1234, true},
        {"1e3", 1000.0f, 1000, true},
        {"+0.5", 0.5f, 0, true},
        {".5", 0.5f, 0, true},
        {"abc", {}, {}, {}},
        {"", {}, {}, {}},
        {"1.2.3", {}, {}, {}},
        {"12abc", {}, {}, {}},
        {"1e", {}, {}, {}},
        {",", {}, {}, {}},
        // No int holds it: the int target is not settled, the bool target still is.
        {"1e10", 1e10f, {}, true},
        {"-3e9", -3e9f, {}, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(DebugInputTest, NumbersAreReadInTheCurrentLocalesFormat) {
    // The new locale takes ownership of the facet, so it needs no delete here.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The dot is now the thousands separator and is dropped wherever it stands, so "2.5" reads as
    // 25, while "2,5" reads as 2.5.
    const Case cases[] = {
        {"1.234,5", 1234.5f, 1234, true},
        {"2,5", 2.5f, 2, true},
        {"2.5", 25.0f, 25, true},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(DebugInputTest, AFailingTargetEndsTheHandOverQuietly) {
    // Added before the probe, so this is the float target that gets called. The float goes out
    // before the int and the bool, and its exception keeps both from being sent.
    Object("Speed").AddComponent<FailingFloat>();
    Probe& probe = Object("Speed").AddComponent<Probe>();
    Enter("7");
    EXPECT_FALSE(probe.whole.has_value());
    EXPECT_FALSE(probe.flag.has_value());
    EXPECT_EQ(field().text(), "7") << "the text stays";
}

TEST_F(DebugInputTest, OnlyTheFirstComponentOfAKindGetsTheValue) {
    Probe& first = Object("Speed").AddComponent<Probe>();
    Probe& second = Object("Speed").AddComponent<Probe>();
    Enter("4");
    // Both probes accept every kind; the order in which they were added decides which one is
    // called.
    EXPECT_EQ(first.whole, 4);
    EXPECT_FALSE(second.whole.has_value());
}

TEST_F(DebugInputTest, ATesterTypesANumberAndPressesReturn) {
    Probe& probe = Object("Speed").AddComponent<Probe>();
    // Uses queued input instead of Enter: the click focuses the field, a frame takes in the text,
    // and the return key ends the edit.
    Click("Canvas/Field");
    engine->input().QueueText("12.5");
    Step();
    PressKey(engine::KeyCode::Enter);
    Step(2);
    EXPECT_EQ(probe.number, 12.5f);
    EXPECT_EQ(probe.whole, 12);
}

}  // namespace
}  // namespace game_tests
