/*
 * Plays star ratings on a row of three stars and samples each frame which parts are shown and how
 * large the stars are. SetUp builds the row with hidden outlines and fills and runs one frame. A
 * test then calls SetStars, which shows the outlines at once and fills the earned stars at
 * multiples of 0.3 s, and steps past the last pop. Fills that are still waiting live on through a
 * reset, which is why the tests depend on where in the sequence they act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSceneTest.h"
#include "game/feedback/StarController.h"
#include "platform/engine/Transform.h"

namespace {

using game::StarController;

// The star refers to its parts by full paths from the scene root, so the node has to sit directly
// under "Canvas" and keep its name. Outline and Fill begin disabled, which makes any visible part
// the work of the controller.
std::string StarNode(int i) {
    const std::string name = "Star" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
        {"type": "Star", "_fill": "Canvas/)" +
           name + R"(/Fill", "_outline": "Canvas/)" + name + R"(/Outline"}],
        "children": [
          {"name": "Outline", "enabled": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"name": "Fill", "enabled": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

// Three stars popping 0.3 s apart.
class StarControllerTest : public game_tests::GameSceneTest {
protected:
    void SetUp() override {
        Load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + StarNode(0) + "," +
             StarNode(1) + "," + StarNode(2) + R"(]},
            {"name": "Stars", "components": [{"type": "StarController",
                "_stars": ["Canvas/Star0", "Canvas/Star1", "Canvas/Star2"], "_animationDuration": 0.3}]}])");
        Step();
    }
    StarController& stars() { return Get<StarController>("Stars"); }
    bool Filled(int i) { return Object("Canvas/Star" + std::to_string(i) + "/Fill").enabledSelf(); }
    bool Outlined(int i) { return Object("Canvas/Star" + std::to_string(i) + "/Outline").enabledSelf(); }
    float Scale(int i) { return Object("Canvas/Star" + std::to_string(i)).transform().localScale().x; }
};

// Star i fills at (i + 1) x 0.3 s, so two stars fill at 0.3 s and 0.6 s, while the third keeps
// just its outline.
TEST_F(StarControllerTest, StarsPopOneAfterAnotherAtMultiplesOfTheDuration) {
    stars().SetStars(2);
    const double start = Now();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Outlined(i) && !Filled(i)) << "star " << i;

    // The value -1 marks a star that has not been seen filled, so the first filled frame is
    // recorded once.
    double filledAt[2] = {-1, -1};
    float largest[2] = {0, 0};
    // The loop looks after each frame because the drop to scale 0 and the overshoot last too
    // briefly to be caught by a longer step.
    while (Now() - start < 1.5) {
        Step();
        for (int i = 0; i < 2; ++i) {
            if (Filled(i) && filledAt[i] < 0) {
                filledAt[i] = Now() - start;
                EXPECT_EQ(Scale(i), 0.0f) << "star " << i << " drops to nothing as its fill starts";
            }
            if (filledAt[i] < 0) {
                EXPECT_EQ(Scale(i), 1.0f) << "a waiting star keeps its size";
            }
            largest[i] = std::max(largest[i], Scale(i));
        }
    }
    // A fill is noticed only at the end of a frame, so the time may be off by about a frame.
    EXPECT_NEAR(filledAt[0], 0.3, 1.5 * kFrame);
    EXPECT_NEAR(filledAt[1], 0.6, 1.5 * kFrame);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(largest[i], 1.05f) << "star " << i << " overshoots as it pops";
        EXPECT_EQ(Scale(i), 1.0f);
    }
    EXPECT_FALSE(Filled(2));
    EXPECT_EQ(Scale(2), 1.0f);
}

TEST_F(StarControllerTest, ZeroStarsShowsOnlyTheOutlines) {
    stars().SetStars();
    StepSeconds(1.5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Outlined(i) && !Filled(i)) << "star " << i;
}

// With three stars the fills are due at 0.3, 0.6 and 0.9 s. The reset at 0.45 s hides star 0,
// which is already filled, but leaves the other two waiting. At 0.45 + 0.7 = 1.15 s both have
// passed, so they show without the outlines that the reset took away.
TEST_F(StarControllerTest, AResetDuringARatingHidesButAPendingFillStillShows) {
    stars().SetStars(3);
    StepSeconds(0.45);
    stars().ResetStars();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(!Outlined(i) && !Filled(i)) << "star " << i;
    StepSeconds(0.7);
    EXPECT_FALSE(Filled(0));
    EXPECT_TRUE(Filled(1) && !Outlined(1)) << "the fill whose delay had not passed shows without its outline";
    EXPECT_TRUE(Filled(2) && !Outlined(2));
    EXPECT_EQ(Scale(1), 1.0f);
}

// A new rating adds its own fills and does not clear older ones. After a 3 and then a 1, three
// stars remain filled; ResetStars is what hides them.
TEST_F(StarControllerTest, FillsOfAnEarlierRatingStay) {
    stars().SetStars(3);
    StepSeconds(1.5);
    stars().SetStars(1);
    StepSeconds(1.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Outlined(i) && Filled(i)) << "star " << i;
}

// The count is limited to the length of the row: 5 asked for gives one error line and three fills,
// with no access past the end.
TEST_F(StarControllerTest, MoreStarsThanTheRowHoldsIsALogLineAndFillsTheRow) {
    stars().SetStars(5);
    StepSeconds(1.5);
    EXPECT_EQ(CountLog("5 stars asked for, the rating has 3", engine::LogType::Error), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Filled(i)) << "star " << i;
}

}  // namespace
