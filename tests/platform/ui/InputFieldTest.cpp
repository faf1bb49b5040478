/*
 * Types into a field through the input queue and checks its text, its focus and its end-of-edit
 * calls. The constructor puts a text and a placeholder label into one panel, connects them to the
 * field and records in ended what onEndEdit delivers. Type and Press run frames themselves, so a
 * test can read the field straight after them.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ui_tests {
namespace {

using namespace engine;

class InputFieldTest : public testing_support::UiScene {
protected:
    InputFieldTest() {
        Image& box = Panel("Field", {0, 0}, {600, 120});
        label = &Label("Text", {600, 120}, &box.transform());
        hint = &Label("Placeholder", {600, 120}, &box.transform());
        hint->text = "Enter a number";
        field = &box.sceneObject().AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onEndEdit.AddListener([this](std::string text) { ended.push_back(std::move(text)); });
        Step();
    }
    void Type(const std::string& text) {
        engine->input().QueueText(text);
        Step();
    }
    void Press(KeyCode key) {
        PressKey(key);
        Step(2);
    }

    Text* label = nullptr;
    Text* hint = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickStartsEditingAndReturnEndsItWithTheText) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "typing reaches a field only while it is being edited";
    EXPECT_TRUE(hint->enabled);

    Tap({270, 585});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current().selected(), field);
    Type("2.5");
    // The character takes two bytes in UTF-8, so a backspace that removed one byte would leave a
    // broken sequence. The line break is dropped without ending the edit.
    Type("\xC3\xA9\n");
    EXPECT_EQ(field->text(), "2.5\xC3\xA9") << "control characters never reach the text";
    EXPECT_EQ(label->text, field->text());
    EXPECT_FALSE(hint->enabled);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "2.5") << "backspace takes a whole character";
    Press(KeyCode::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"2.5"});
    Type("9");
    EXPECT_EQ(field->text(), "2.5");
}

TEST_F(InputFieldTest, APressAnywhereElseEndsEditing) {
    Tap({270, 585});
    Type("7");
    // The field covers x 120 to 420 and y 555 to 615, so this press is outside it.
    Tap({20, 20});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"7"});
    EXPECT_EQ(EventSystem::current().selected(), nullptr);
}

TEST_F(InputFieldTest, TheCharacterLimitKeepsTheFirstCharacters) {
    field->characterLimit = 3;
    field->ActivateInputField();
    // The literal is split because a hex escape also takes in the hex digits that follow, here 4
    // and 5. The limit counts characters, not bytes: the three that stay are four bytes long.
    Type(
        "12\xC3\xA9"
        "45");
    EXPECT_EQ(field->text(), "12\xC3\xA9");
}

}  // namespace
}  // namespace ui_tests
