/*
 * Takes one upgrade widget and its sliding menu through buying, level loads and level ends. Money
 * arrives through the game controller, a click on the buy button spends it, and the tier in the
 * record then decides the price, label, bar and button state. UpgradeController tells its
 * listeners about purchases and level loads, and they ask it for the upgrade concerned. The first
 * Step() after loading brings the widget to its starting state, so anything put in the record
 * before it is what the widget starts from.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "ControllerSceneTest.h"
#include "game/ui/ExampleUpgrade.h"
#include "game/ui/UpgradeController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game_tests {
namespace {

// These two repeat _closePosition and _animationSpeed from the scene text in SetUp and have to
// change together with them.
constexpr float kClosed = -600;
constexpr float kSpeed = 2000;

// One upgrade widget with four tiers (prices 0, 100, 250, 500) on a 300 units wide bar, in a menu that
// slides between Y -600 and 0.
class UpgradeTest : public ControllerSceneTest {
protected:
    // The buy label has raycastTarget off so that a click in the middle of the button reaches the
    // button and not its text. Brace is the template for the marks on the bar, and its Y of 5
    // carries over to the copies.
    void SetUp() override {
        Load("[" + ControllerNodes() + R"(,
            {"name": "Upgrades", "components": [{"type": "UpgradeController", "_upgradeMenu": "Canvas/Menu",
              "_openPosition": 0, "_closePosition": -600, "_animationSpeed": 2000}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Menu", "components": [{"type": "RectTransform", "anchoredPosition": [0, -600],
                "sizeDelta": [900, 600]}], "children": [
                {"name": "Example", "components": [{"type": "RectTransform", "sizeDelta": [800, 200]},
                  {"type": "UpgradeUI", "_buyText": "Canvas/Menu/Example/Buy/Label",
                   "_moneyText": "Canvas/Menu/Example/Price", "_buyButton": "Canvas/Menu/Example/Buy",
                   "_fillBar": "Canvas/Menu/Example/Bar", "_brace": "Canvas/Menu/Example/Bar/Brace"},
                  {"type": "ExampleUpgrade", "Tiers": [{"Price": 0, "Value": 1}, {"Price": 100, "Value": 1.5},
                    {"Price": 250, "Value": 2}, {"Price": 500, "Value": 3}]}],
                 "children": [
                  {"name": "Price", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Buy", "components": [{"type": "RectTransform", "anchoredPosition": [250, 0]},
                    {"type": "Image"}, {"type": "Button"}],
                   "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                     {"type": "Text", "raycastTarget": false}]}]},
                  {"name": "Bar", "components": [{"type": "RectTransform", "anchoredPosition": [-100, -60],
                    "sizeDelta": [300, 20]}, {"type": "Image", "fillMethod": 1}],
                   "children": [{"name": "Brace", "components": [{"type": "RectTransform",
                     "anchoredPosition": [0, 5]}]}]}]}]}]}])");
    }

    void Buy() { Click("Canvas/Menu/Example/Buy"); }
    // at() throws when the entry is missing, so this works only once the widget has read its tier
    // or a test has stored one.
    int Tier() { return record().UpgradeData.at("ExampleUpgrade"); }
    std::string Price() { return Get<engine::Text>("Canvas/Menu/Example/Price").text; }
    std::string Label() { return Get<engine::Text>("Canvas/Menu/Example/Buy/Label").text; }
    float Fill() { return Get<engine::Image>("Canvas/Menu/Example/Bar").fillAmount; }
    bool Buyable() { return Get<engine::Button>("Canvas/Menu/Example/Buy").interactable; }
    float MenuY() { return Get<engine::RectTransform>("Canvas/Menu").anchoredPosition().y; }
    game::UpgradeController& upgrades() { return Get<game::UpgradeController>("Upgrades"); }
};

TEST_F(UpgradeTest, AFreshRecordStartsAtTheFirstTier) {
    // Makes sure that the 0 read after the step was added by the widget and was not there already.
    ASSERT_EQ(record().UpgradeData.count("ExampleUpgrade"), 0u);
    Step();
    EXPECT_EQ(Tier(), 0) << "the first read adds the entry";
    // The price shown is that of the next tier, not of the one already held.
    EXPECT_EQ(Price(), "$100");
    EXPECT_EQ(Label(), "NEED");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Buyable());
}

TEST_F(UpgradeTest, MoneyGainedElsewhereDecidesBetweenNeedAndBuy) {
    Step();
    struct Case {
        int add;
        const char* label;
        bool buyable;
    };
    // The amounts add up over the rounds: 99 is one short of the price, 100 is just enough, and
    // 5100 stays enough. No frame runs in between, so the label has to follow within AddMoney().
    for (const Case& c : {Case{99, "NEED", false}, Case{1, "BUY", true}, Case{5000, "BUY", true}}) {
        game().AddMoney(c.add);
        EXPECT_EQ(Label(), std::string(c.label)) << record().money;
        EXPECT_EQ(Buyable(), c.buyable) << record().money;
    }
}

TEST_F(UpgradeTest, ThePlayerBuysTheNextTierWithTheBuyButton) {
    Step();
    int bought = 0;
    // A type_index cannot be empty, so void stands in until the listener stores the real type.
    std::type_index type = typeid(void);
    engine::SceneObject* object = nullptr;
    upgrades().OnUpgrade.AddListener([&] {
        ++bought;
        type = upgrades().UpgradeType();
        object = upgrades().UpgradeObject();
    });
    game().AddMoney(100);
    Buy();
    EXPECT_EQ(record().money, 0);
    EXPECT_EQ(Tier(), 1);
    EXPECT_EQ(Price(), "$250");
    EXPECT_EQ(Label(), "NEED");
    // The fill is the tier divided by the steps between tiers: four tiers make three steps, so
    // tier 1 fills one third.
    EXPECT_FLOAT_EQ(Fill(), 1.0f / 3.0f);
    EXPECT_FALSE(Buyable());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(type, std::type_index(typeid(game::ExampleUpgrade)));
    EXPECT_EQ(object, &Object("Canvas/Menu/Example"));
}

TEST_F(UpgradeTest, TheLastTierShowsMaxAndSellsNothingMore) {
    Step();
    game().AddMoney(900);
    // Three purchases cost 100 + 250 + 500 = 850 and leave 50. The fourth press finds no further
    // tier and must change nothing.
    for (int i = 0; i < 4; ++i) Buy();
    EXPECT_EQ(Tier(), 3);
    EXPECT_EQ(record().money, 50);
    EXPECT_EQ(Label(), "MAX");
    EXPECT_EQ(Price(), "");
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(Buyable());
}

TEST_F(UpgradeTest, AStoredTierPastTheListCountsAsTheLast) {
    // Stored before the first step, so the widget starts from it. The last valid index is 3.
    record().UpgradeData["ExampleUpgrade"] = 5;
    game().AddMoney(10000);
    Step();
    EXPECT_EQ(Label(), "MAX");
    EXPECT_EQ(Price(), "");
    EXPECT_FALSE(Buyable());
    // The label and price treat tier 5 as the last one, but the bar still uses the stored number,
    // which takes it past full.
    EXPECT_GT(Fill(), 1.0f);
    // Forces the button on so that the click gets through. With 10000 in hand, only the missing
    // next tier can stop the sale.
    Get<engine::Button>("Canvas/Menu/Example/Buy").interactable = true;
    Buy();
    EXPECT_EQ(Tier(), 5);
    EXPECT_EQ(record().money, 10000);
}

TEST_F(UpgradeTest, MarksDivideTheBarIntoOneStepPerTier) {
    Step();
    std::vector<engine::Vector2> marks;
    for (const engine::Transform* child : Object("Canvas/Menu/Example/Bar").transform().children()) {
        marks.push_back(child->sceneObject().Find<engine::RectTransform>()->anchoredPosition());
    }
    // Three steps on a bar 300 wide put the marks 100 apart. The template serves as the mark at 0,
    // so only two copies are added.
    EXPECT_EQ(marks, (std::vector<engine::Vector2>{{0, 5}, {100, 5}, {200, 5}})) << "the template stays put";
}

TEST_F(UpgradeTest, EveryLevelLoadAsksTheUpgradeToApplyItself) {
    Step();
    int initialised = 0;
    // Added after the first step, so only the two announced loads are counted, with one call for
    // each.
    upgrades().OnUpgradeInitialization.AddListener([&] {
        ++initialised;
        EXPECT_EQ(upgrades().UpgradeType(), std::type_index(typeid(game::ExampleUpgrade)));
    });
    AnnounceLevelLoaded();
    AnnounceLevelLoaded();
    EXPECT_EQ(initialised, 2);
}

TEST_F(UpgradeTest, TheMenuSlidesAtItsSpeedAndReversesFromWhereItIs) {
    Step();
    upgrades().OpenUpgradeMenu();
    StepSeconds(0.15);
    const float halfway = MenuY();
    // 0.15 s at 2000 units a second is 300 units, so the menu should be near -300. One frame's
    // travel is allowed either way.
    EXPECT_NEAR(halfway, kClosed + kSpeed * 0.15f, kSpeed * kFrame);
    upgrades().CloseUpgradeMenu();
    StepSeconds(0.05);
    EXPECT_NEAR(MenuY(), halfway - kSpeed * 0.05f, kSpeed * kFrame) << "back at the same speed";
    // About 200 units are left, which take 0.1 s. The extra time shows that the menu stops exactly
    // at its end position and does not overshoot, hence the exact comparison.
    StepSeconds(0.3);
    EXPECT_EQ(MenuY(), kClosed);
    upgrades().OpenUpgradeMenu();
    StepSeconds(0.4);
    EXPECT_EQ(MenuY(), 0.0f);
}

TEST_F(UpgradeTest, AMenuLeftOpenSlidesAwayWhenTheLevelEnds) {
    Step();
    // A pointer to the member function lets both endings run through the same steps.
    for (void (game::GameController::*ending)() : {&game::GameController::CompleteGame,
                                                    &game::GameController::LoseGame}) {
        // The round before ended the game, so each round starts it again.
        game().StartGame();
        upgrades().OpenUpgradeMenu();
        StepSeconds(0.4);
        // The menu must be fully open first, or finding it closed at the end would prove nothing.
        ASSERT_EQ(MenuY(), 0.0f);
        (game().*ending)();
        StepSeconds(0.4);
        EXPECT_EQ(MenuY(), kClosed);
    }
}

TEST_F(UpgradeTest, TheMenusMoneyButtonGivesThreeThousand) {
    Step();
    const int before = record().money;
    // 3000 is more than the first price of 100, so the label changes to BUY within the same call.
    upgrades().AddMoney();
    EXPECT_EQ(record().money, before + 3000);
    EXPECT_EQ(Label(), "BUY");
}

}  // namespace
}  // namespace game_tests
