#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MainSceneFixture.h"
#include "app/voxelsort/StateDump.h"
#include "game/core/GameController.h"
#include "platform/engine/Screen.h"

namespace {

using nlohmann::ordered_json;

// Rectangles meet or leave the screen only by more than rounding.
constexpr double kSlack = 0.5;
// The sizes a finger and an eye need, in CSS pixels.
constexpr double kFinger = 44;
constexpr double kSmallestLetter = 11;

struct Size {
    const char* name;
    double width, height, ratio;  // CSS pixels, device pixels per CSS pixel
    engine::SafeAreaInsets insets;  // device pixels
    // The share of the width (upright) or height (sideways) the board must take at the least.
    double boardShare;
};

// Phones from the smallest to the largest in use, upright and sideways, tablets both ways, desktop windows,
// and a phone whose notch and home bar take pixels at the top and bottom (and a little at the sides).
// Where a board's own shape leaves less room than the usual share, the row says so (see the notes).
const Size kSizes[] = {
    {"320x568@2", 320, 568, 2, {}, 0.6},
    {"360x640@3", 360, 640, 3, {}, 0.6},
    {"375x667@2", 375, 667, 2, {}, 0.6},
    {"390x844@3", 390, 844, 3, {}, 0.6},
    {"412x915@2.625", 412, 915, 2.625, {}, 0.6},
    {"430x932@3", 430, 932, 3, {}, 0.6},
    {"360x800@3", 360, 800, 3, {}, 0.6},
    {"768x1024@2", 768, 1024, 2, {}, 0.6},
    {"1024x768@2", 1024, 768, 2, {}, 0.5},
    {"844x390@3", 844, 390, 3, {}, 0.5},
    {"932x430@3", 932, 430, 3, {}, 0.5},
    {"1280x720@1", 1280, 720, 1, {}, 0.5},
    {"1920x1080@1", 1920, 1080, 1, {}, 0.5},
    {"2560x1080@1", 2560, 1080, 1, {}, 0.5},
    {"390x844@3 notched", 390, 844, 3, {.left = 12, .right = 12, .top = 141, .bottom = 102}, 0.6},
};

struct Board {
    const char* name;
    int level;  // zero-based
    // Sizes at which this board cannot take its share, and the share it takes at the least there.
    std::vector<std::pair<std::string, double>> smaller;
};

// One row of four lanes is flat: sideways its height is a small part of its width, so half the screen's
// height would need a board wider than the room beside the model. Two rows of five places are deep:
// upright on short phones and on a 3:4 tablet the model above it leaves less than 60% of the width, and
// sideways on a phone the model beside it and the HUD's bands (the first hints and the storage notice
// at the bottom left, the badge at the top) leave a little under half the height.
const Board kBoards[] = {
    {"one row", 0,
     {{"1024x768@2", 0.32}, {"844x390@3", 0.31}, {"932x430@3", 0.34}, {"1280x720@1", 0.36}, {"1920x1080@1", 0.42},
      {"2560x1080@1", 0.44}}},
    {"two rows", 2,
     {{"320x568@2", 0.44}, {"360x640@3", 0.5}, {"375x667@2", 0.52}, {"768x1024@2", 0.47}, {"1024x768@2", 0.46},
      {"844x390@3", 0.44}, {"932x430@3", 0.45}, {"1280x720@1", 0.46}}},
    {"the largest", 23,
     {{"320x568@2", 0.45}, {"360x640@3", 0.48}, {"375x667@2", 0.5}, {"768x1024@2", 0.37}, {"1024x768@2", 0.47},
      {"844x390@3", 0.37}, {"932x430@3", 0.47}, {"390x844@3 notched", 0.58}}},
};

struct Rect {
    double x, y, w, h;
    explicit Rect(const nlohmann::json& j) : x(j["x"]), y(j["y"]), w(j["w"]), h(j["h"]) {}
    Rect(double x_, double y_, double w_, double h_) : x(x_), y(y_), w(w_), h(h_) {}
    bool Inside(const Rect& o) const {
        return x >= o.x - kSlack && y >= o.y - kSlack && x + w <= o.x + o.w + kSlack && y + h <= o.y + o.h + kSlack;
    }
    bool Meets(const Rect& o) const {
        return std::min(x + w, o.x + o.w) - std::max(x, o.x) > kSlack &&
               std::min(y + h, o.y + o.h) - std::max(y, o.y) > kSlack;
    }
    std::string Describe() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + " x " +
               std::to_string(h) + ")";
    }
};

// Every screen a player has, for a one-row, a two-row and the largest board, as the dump reports it:
// the board and the model lie inside the safe area, clear of every control and of each other, and the
// board is large; every button is a finger wide and tall and every letter readable; no two controls
// overlap. One run turns and resizes its screen and rebuilds the level at each size.
class LayoutSweepTest : public scenes_tests::MainSceneFixture {
protected:
    ~LayoutSweepTest() override {
        engine::Screen::SetSize(_width, _height);
        engine::Screen::SetSafeAreaInsets({});
        engine::Screen::SetPixelRatio(1);
    }

    static void Use(const Size& size) {
        engine::Screen::SetSize(static_cast<int>(std::lround(size.width * size.ratio)),
                                static_cast<int>(std::lround(size.height * size.ratio)));
        engine::Screen::SetSafeAreaInsets(size.insets);
        engine::Screen::SetPixelRatio(static_cast<float>(size.ratio));
    }

    static void Check(const ordered_json& dump, const Size& size, double share) {
        const double ratio = dump["dpr"];
        EXPECT_DOUBLE_EQ(ratio, size.ratio);
        const engine::SafeAreaInsets& in = size.insets;
        const double width = engine::Screen::width(), height = engine::Screen::height();
        const Rect safe{static_cast<double>(in.left), static_cast<double>(in.bottom), width - in.left - in.right,
                        height - in.top - in.bottom};
        ASSERT_TRUE(dump["view"].is_object());
        const Rect board(dump["view"]["board"]), model(dump["view"]["model"]);
        EXPECT_TRUE(board.Inside(safe)) << "the board " << board.Describe() << " leaves the safe area";
        EXPECT_TRUE(model.Inside(safe)) << "the model " << model.Describe() << " leaves the safe area";
        EXPECT_FALSE(board.Meets(model)) << "the board " << board.Describe() << " meets the model " << model.Describe();
        const bool sideways = width > height * engine::Screen::kSidewaysRatio;
        const double taken = sideways ? board.h / height : board.w / width;
        EXPECT_GE(taken, share) << "the board takes " << taken << " of the screen's " << (sideways ? "height" : "width");

        const auto& controls = dump["ui"]["layout"];
        ASSERT_FALSE(controls.empty());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& c = controls[i];
            const std::string name = c["name"];
            const Rect rect(c);
            EXPECT_FALSE(board.Meets(rect)) << "the board " << board.Describe() << " runs under " << name;
            EXPECT_FALSE(model.Meets(rect)) << "the model " << model.Describe() << " runs under " << name;
            EXPECT_TRUE(rect.Inside(safe)) << name << " " << rect.Describe() << " leaves the safe area";
            if (c["button"]) {
                EXPECT_GE(rect.w / ratio, kFinger - 0.5) << name << " is too narrow for a finger";
                EXPECT_GE(rect.h / ratio, kFinger - 0.5) << name << " is too low for a finger";
            }
            const double letter = c["text"];
            if (letter > 0) {
                EXPECT_GE(letter / ratio, kSmallestLetter - 0.1) << name << "'s text is too small to read";
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(rect.Meets(Rect(controls[j]))) << name << " overlaps " << controls[j]["name"];
            }
        }
    }

    int _width = engine::Screen::width();
    int _height = engine::Screen::height();
};

TEST_F(LayoutSweepTest, EveryBoardFitsEveryScreenClearOfTheHud) {
    OpenMain();
    voxelsort::StateDump dump;
    game::GameController& game = *game::GameController::Instance();
    game.GetGameData().HasTutorialShown = true;
    // A large amount, as a player who has saved for a while holds.
    game.GetGameData().money = 999999;
    for (const Board& board : kBoards) {
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(board.name) + " at " + size.name);
            Use(size);
            game.GetGameData().level = board.level;
            game.RestartLevel();
            StepSeconds(0.3);
            double share = size.boardShare;
            for (const auto& [name, smaller] : board.smaller) {
                if (name == size.name) share = smaller;
            }
            Check(dump.Take(), size, share);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
