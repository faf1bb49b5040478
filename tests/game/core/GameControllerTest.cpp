/*
 * Runs a GameController inside a live engine and checks its record, its events, its log lines and
 * the save file against each other. A test adds a controller through the fixture, acts on it, then
 * compares the live record from GetGameData() with what ReadSave() finds on disk; the two differ
 * until something saves. Table tests call Restart() before each case so that no controller, file
 * or log line carries over. Watch() tallies only events raised after it is called, so its place
 * among the steps decides what is counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "CoreFixture.h"
#include "game/core/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

using engine::LogType;

class GameControllerTest : public CoreFixture {
protected:
    // A fresh engine and no save file, for the next case of a table.
    void Restart() {
        // The old engine has to go before the file is removed: a controller with autoSave writes
        // its record on shutdown and on destruction, which could bring the file back. Resetting
        // first also keeps two engines from being alive at once, since make_unique builds the new
        // one before the assignment drops the old.
        engine.reset();
        std::filesystem::remove(SavePath());
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{1});
        // Comes last so that lines logged while the old engine goes down or the new one comes up
        // don't count for the next case.
        ClearLog();
    }

    // Counts how often each event is raised from now on.
    struct Counts {
        int start = 0, complete = 0, fail = 0, restart = 0, pause = 0, resume = 0, money = 0;
        // The argument of each onLevelChanged in order, so a test checks the values and the number
        // of events together.
        std::vector<int> levels;
    };
    // The listeners capture the tally by reference, so it lives on the heap, owned by _counts. A
    // second call frees the earlier tally, and by then the controller watched before must raise no
    // more events; table tests ensure this by calling Restart() first.
    Counts& Watch(GameController& game) {
        _counts = std::make_unique<Counts>();
        Counts& c = *_counts;
        game.onStart.AddListener([&c] { ++c.start; });
        game.onComplete.AddListener([&c] { ++c.complete; });
        game.onFail.AddListener([&c] { ++c.fail; });
        game.onRestart.AddListener([&c] { ++c.restart; });
        game.onPause.AddListener([&c] { ++c.pause; });
        game.onContinue.AddListener([&c] { ++c.resume; });
        game.onMoneyChanged.AddListener([&c] { ++c.money; });
        game.onLevelChanged.AddListener([&c](int level) { c.levels.push_back(level); });
        return c;
    }

    std::unique_ptr<Counts> _counts;
};

// Creation writes a fresh record to disk before the version is set in memory, so file and live
// record differ in version until the next save.
TEST_F(GameControllerTest, FirstRunMakesAFreshRecordThatGetsTheVersionAtTheNextSave) {
    GameController& game = AddGameController();
    EXPECT_TRUE(HasLog("There is no saved file"));
    EXPECT_TRUE(HasLog("there is no gamedata."));
    EXPECT_EQ(game.GetGameData().version, engine::Application::version());
    const GameData first = ReadSave();
    EXPECT_EQ(first.version, std::nullopt) << "written at creation, before the version was set";
    EXPECT_EQ(first.playerName, "Player 1");
    EXPECT_EQ(first.AttemptCount, 1);

    // CompleteGame() saves only while a level is running, hence the start before it.
    game.StartGame();
    game.CompleteGame();
    EXPECT_EQ(ReadSave().version, engine::Application::version());
}

// A record is dropped only if clearing is switched on and its version is not the current one; a
// missing version counts as another version.
TEST_F(GameControllerTest, StoredRecordOfAnotherVersionIsReplacedOnlyWhenAskedTo) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool clearDataForOldVersions;
        bool kept;
    };
    const std::string current = engine::Application::version();
    const Case cases[] = {
        {"same version", current, true, true},
        {"older version, kept", "0.9.0", false, true},
        {"older version, cleared", "0.9.0", true, false},
        {"no version, cleared", std::nullopt, true, false},
        {"differs only in case", "V" + current, true, false},
    };
    // For "0.9.0" with money 55, clearing off leaves 55 in memory and on disk, while clearing on
    // gives 0 in both and logs the deletion.
    for (const Case& c : cases) {
        Restart();
        GameData stored;
        stored.money = 55;
        stored.version = c.stored;
        WriteSave(stored);
        // The arguments are autoStart, autoSave and clearDataForOldVersions. With autoSave off,
        // what ReadSave() finds below comes from loading and not from an automatic save.
        GameController& game = AddGameController(false, false, c.clearDataForOldVersions);
        const GameData& live = game.GetGameData();
        EXPECT_EQ(live.money, c.kept ? 55 : 0) << c.name;
        // A kept record keeps its own version too: "0.9.0" is not raised to the current one by
        // loading it.
        EXPECT_EQ(live.version, c.kept ? c.stored : current) << c.name;
        EXPECT_EQ(HasLog("Save Data Deleted."), !c.kept) << c.name;
        EXPECT_EQ(ReadSave().money, c.kept ? 55 : 0) << c.name;
    }
}

// The replacement has to reach the disk with the current version; otherwise the second run, which
// also clears, would throw it away along with the 70.
TEST_F(GameControllerTest, ReplacedRecordIsKeptByTheNextRun) {
    GameData stored;
    stored.version = "0.9.0";
    WriteSave(stored);
    GameController& first = AddGameController(false, true, true);
    first.GetGameData().money = 70;
    // Destroying the controller saves the 70 because autoSave is on; Step() lets the destruction
    // take place before the second controller loads.
    Destroy(first.sceneObject());
    Step();

    // Without this the "Save Data Deleted." line of the first run would fail the check on the
    // second.
    ClearLog();
    GameController& second = AddGameController(false, true, true);
    EXPECT_EQ(second.GetGameData().money, 70);
    EXPECT_FALSE(HasLog("Save Data Deleted."));
}

TEST_F(GameControllerTest, DuplicateControllerLoadsTheRecordAndThenGoes) {
    GameController& first = AddGameController();
    first.GetGameData().money = 33;
    // The win is what writes the 33 to disk, where the second controller can find it.
    first.StartGame();
    first.CompleteGame();
    ClearLog();
    GameController& second = AddGameController();
    EXPECT_FALSE(HasLog("There is no saved file"));
    // Has to be read before Step(): the duplicate is removed there and the reference is dead
    // afterwards.
    EXPECT_EQ(second.GetGameData().money, 33) << "the duplicate read the file the first one wrote";
    Step();
    EXPECT_EQ(GameController::Instance(), &first);
    EXPECT_EQ(engine->activeScene().FindComponentsOfType<GameController>().size(), 1u);
}

TEST_F(GameControllerTest, UnreadableFileIsKeptAsideAndAFreshRecordSaved) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // controller loads it.
    std::ofstream(SavePath(), std::ios::binary) << "not a save file";
    GameController& game = AddGameController();
    EXPECT_EQ(CountLog("Cannot read the save file", LogType::Exception), 1);
    EXPECT_TRUE(HasLog("Kept the unreadable save file as " + SaveLoadController::KeptCopyPath(1).string()));
    std::ifstream kept(SaveLoadController::KeptCopyPath(1), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a save file");
    EXPECT_EQ(ReadSave(), GameData{});
    EXPECT_EQ(game.GetGameData().money, 0);
}

// The stage value 77 is the marker: it is set in memory after the start, so it can be in the file
// only if the action itself saved.
TEST_F(GameControllerTest, SavesAtItsMomentsOnly) {
    enum class When { Always, AutoSave, Never };
    struct Case {
        const char* name;
        When when;
        std::function<void(GameController&)> act;
    };
    // Resuming counts as a save moment even with no pause before it. SpendMoney(0) succeeds on an
    // empty purse, so that row tests a purchase that goes through.
    const Case cases[] = {
        {"CompleteGame", When::Always, [](GameController& g) { g.CompleteGame(); }},
        {"LoseGame", When::Always, [](GameController& g) { g.LoseGame(); }},
        {"IncreaseLevel", When::AutoSave, [](GameController& g) { g.IncreaseLevel(); }},
        {"DebugIncreaseLevel", When::AutoSave, [](GameController& g) { g.DebugIncreaseLevel(); }},
        {"DebugDecreaseLevel", When::AutoSave, [](GameController& g) { g.DebugDecreaseLevel(); }},
        {"application paused", When::AutoSave,
         [this](GameController&) { engine->SetApplicationPaused(true); }},
        {"application resumed", When::AutoSave,
         [this](GameController&) { engine->SetApplicationPaused(false); }},
        {"application quits", When::AutoSave, [this](GameController&) { engine->Shutdown(); }},
        {"controller destroyed", When::AutoSave,
         [this](GameController& g) {
             Destroy(g.sceneObject());
             Step();
         }},
        {"RestartLevel", When::Never, [](GameController& g) { g.RestartLevel(); }},
        {"AddMoney", When::Never, [](GameController& g) { g.AddMoney(5); }},
        {"SpendMoney", When::Never, [](GameController& g) { g.SpendMoney(0); }},
    };
    for (const Case& c : cases) {
        for (const bool autoSave : {true, false}) {
            Restart();
            // autoStart is off so that the StartGame() below is the first start and not an error.
            GameController& game = AddGameController(false, autoSave);
            game.StartGame();
            game.GetGameData().stage = 77;
            c.act(game);
            const bool saved = c.when == When::Always || (c.when == When::AutoSave && autoSave);
            // Some actions destroy the controller or shut the engine down, so only the file is
            // looked at from here on.
            EXPECT_EQ(ReadSave().stage == 77, saved)
                << c.name << (autoSave ? " with" : " without") << " autoSave";
        }
    }
}

TEST_F(GameControllerTest, MisuseIsOneErrorLineAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(GameController&)> before;
        std::function<void(GameController&)> misuse;
        const char* error;
    };
    const auto nothing = [](GameController&) {};
    const auto start = [](GameController& g) { g.StartGame(); };
    const Case cases[] = {
        {"start twice", start, [](GameController& g) { g.StartGame(); }, "Game is already started."},
        {"pause before start", nothing, [](GameController& g) { g.PauseGame(); },
         "You can't pause the game before you start it."},
        {"pause twice",
         [](GameController& g) {
             g.StartGame();
             g.PauseGame();
         },
         [](GameController& g) { g.PauseGame(); }, "Game is already paused."},
        {"continue before start", nothing, [](GameController& g) { g.ContinueGame(); },
         "You can't continue the game before you start it."},
        {"continue unpaused", start, [](GameController& g) { g.ContinueGame(); }, "Game is not paused yet"},
    };
    for (const Case& c : cases) {
        Restart();
        GameController& game = AddGameController();
        c.before(game);
        // State is sampled after the preparation, since some cases are meant to be started or
        // paused already.
        const bool started = game.isGameStarted();
        const bool paused = game.isGamePaused();
        // Watching begins after the preparation, so the start and pause events it raises are left
        // out and the sum below has to be 0.
        Counts& counts = Watch(game);
        c.misuse(game);
        EXPECT_EQ(Errors(c.error), 1) << c.name;
        EXPECT_EQ(counts.start + counts.pause + counts.resume, 0) << c.name;
        EXPECT_EQ(game.isGameStarted(), started) << c.name;
        EXPECT_EQ(game.isGamePaused(), paused) << c.name;
    }
}

// Unlike the misuse cases above, ending a level that was never started logs no error at all.
TEST_F(GameControllerTest, LevelEndsAreSilentBeforeAStartAndHappenOnce) {
    GameController& game = AddGameController(false, false);
    Counts& counts = Watch(game);
    // A marker as in the save test: the file still holds the 0 from creation, so a 9 there would
    // mean one of the two calls saved.
    game.GetGameData().stage = 9;
    game.CompleteGame();
    game.LoseGame();
    EXPECT_EQ(counts.complete + counts.fail, 0);
    EXPECT_EQ(ReadSave().stage, 0) << "nothing saved";
    EXPECT_TRUE(
        std::none_of(logs().begin(), logs().end(), [](const auto& e) { return e.type == LogType::Error; }));

    game.StartGame();
    game.CompleteGame();
    // The first win has already ended the level, so this call finds nothing running and raises no
    // second event.
    game.CompleteGame();
    EXPECT_EQ(counts.complete, 1);
}

// onStart is raised before the started flag is set, and onComplete before it is cleared, so a
// completion listener still sees a running level.
TEST_F(GameControllerTest, EventsSeeTheStateOfTheirMoment) {
    GameController& game = AddGameController();
    std::vector<bool> startedWhenStarting;
    std::vector<int> levelWhenCompleting;
    game.onStart.AddListener([&] { startedWhenStarting.push_back(game.isGameStarted()); });
    game.onComplete.AddListener([&] {
        EXPECT_TRUE(game.isGameStarted());
        levelWhenCompleting.push_back(game.GetGameData().level);
    });
    game.StartGame();
    game.PauseGame();
    game.CompleteGame();
    EXPECT_EQ(startedWhenStarting, std::vector<bool>{false});
    // The listener sees index 0, the level just won: completing does not advance the level,
    // IncreaseLevel() does.
    EXPECT_EQ(levelWhenCompleting, std::vector<int>{0});
    EXPECT_FALSE(game.isGameStarted());
    EXPECT_TRUE(game.isGamePaused()) << "ending a level leaves the paused flag";
    EXPECT_EQ(game.score(), 0);
}

TEST_F(GameControllerTest, MoneyComesAndGoesWithAnEventEachTime) {
    GameController& game = AddGameController();
    Counts& counts = Watch(game);
    game.AddMoney(250);
    // Without an argument 1000 is added, which takes 250 to 1250.
    game.AddMoney();
    EXPECT_EQ(game.GetGameData().money, 1250);
    EXPECT_FALSE(game.SpendMoney(1251));
    EXPECT_EQ(counts.money, 2) << "a refused purchase raises nothing";
    EXPECT_TRUE(game.SpendMoney(1250));
    EXPECT_EQ(game.GetGameData().money, 0);
    EXPECT_EQ(counts.money, 3);
    game.AddMoney(INT_MAX);
    game.AddMoney(1);
    EXPECT_EQ(game.GetGameData().money, INT_MAX) << "the counter stops at its top instead of wrapping negative";
    // Three above the bottom, minus ten, would land seven below INT_MIN; the sum has to stop there
    // instead of wrapping to a large positive number.
    game.GetGameData().money = INT_MIN + 3;
    game.AddMoney(-10);
    EXPECT_EQ(game.GetGameData().money, INT_MIN) << "and at its bottom";
    // The price equals the balance, so the purchase passes and leaves INT_MIN - INT_MIN = 0.
    // Adding the negated price would not work here, as INT_MIN has no positive counterpart in int.
    EXPECT_TRUE(game.SpendMoney(INT_MIN));
    EXPECT_EQ(game.GetGameData().money, 0);
}

// GetLevel() is the stored index plus one, so the highest playable index is INT_MAX - 1; one more
// would overflow the shown number.
TEST_F(GameControllerTest, ExtremeLevelsReadInsidePlayableRangeAndStepsStopAtTheTop) {
    struct Case {
        int stored;
        int read;
    };
    // INT_MAX has to stay last: the steps after the loop go on with the controller of this case,
    // which reads as kMaxLevel.
    const Case cases[] = {{-1, 0}, {INT_MIN, 0}, {0, 0}, {GameController::kMaxLevel, GameController::kMaxLevel},
                          {INT_MAX, GameController::kMaxLevel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Restart();
        GameData stored;
        stored.level = c.stored;
        WriteSave(stored);
        GameController& game = AddGameController(true);
        EXPECT_EQ(game.GetGameData().level, c.read);
        // The warning appears only when the value was changed on loading: -1 reads as 0 with one
        // warning, 0 reads as 0 with none.
        EXPECT_EQ(CountLog("The saved level " + std::to_string(c.stored) + " reads as", LogType::Warning),
                  c.stored == c.read ? 0 : 1);
    }
    // Lets autoStart begin the level before the steps are tried.
    Step();
    GameController& top = *GameController::Instance();
    // Both steps are refused with an error, yet the file, written with INT_MAX for this case,
    // holds the clamped level afterwards.
    for (void (GameController::*step)() : {&GameController::IncreaseLevel, &GameController::DebugIncreaseLevel}) {
        ClearLog();
        (top.*step)();
        EXPECT_EQ(top.GetGameData().level, GameController::kMaxLevel);
        EXPECT_EQ(top.GetLevel(), INT_MAX);
        EXPECT_EQ(Errors("There is no level after level 2147483647"), 1);
        EXPECT_EQ(ReadSave().level, GameController::kMaxLevel);
    }
}

// Whenever the record is written between a win and the next level, it holds the level not yet won without
// its reward, or the next level with it: never the won level with its reward, which a later win pays again.
TEST_F(GameControllerTest, AWonLevelsRewardIsInTheRecordOnceWhateverTheSaveMoment) {
    constexpr int kReward = 50;
    struct Saved {
        int level, money, attempt;
        // Compares all three values at once, so a record mixing an old level with new money fails
        // as a whole.
        bool operator==(const Saved&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void(GameController&)> act;  // from a started level 3 (index 2), attempt 4, money 7
        Saved saved;                                // what the next save writes
        int liveLevel;
    };
    const auto win = [](GameController& g) { g.CompleteGame(); };
    // Announces a reward that is still on its way; the money does not change until it lands or the
    // level is left.
    const auto expect = [](GameController& g) { g.ExpectLevelReward(kReward); };
    const auto land = [](GameController& g) { g.AddLevelReward(kReward); };
    const auto next = [](GameController& g) { g.IncreaseLevel(); };
    // Chains actions into one. The list is captured by value because the parameter is gone by the
    // time the returned function runs.
    const auto steps = [](std::vector<std::function<void(GameController&)>> list) {
        return [list](GameController& g) {
            for (const auto& step : list) step(g);
        };
    };
    // Once the 50 lands, 7 becomes 57 and the file already names level 3, attempt 1, while the
    // live level stays 2. Continuing early pays the waiting 50 itself, and the late landing then
    // adds nothing: 57, not 107. A restart takes the file back to level 2 with attempt 4 + 1 = 5
    // and keeps the money.
    const Case cases[] = {
        {"won, coins on their way", steps({win, expect}), {2, 7, 4}, 2},
        {"won, coins landed", steps({win, expect, land}), {3, 57, 1}, 2},
        {"won, credited at once in the win", steps({[](GameController& g) {
                                                  // Here the reward arrives while CompleteGame() is
                                                  // still raising its event, with no
                                                  // ExpectLevelReward() before it; the result has to
                                                  // match the coins landing later.
                                                  g.onComplete.AddListener([&g] { g.AddLevelReward(kReward); });
                                                  g.CompleteGame();
                                              }}),
         {3, 57, 1}, 2},
        {"Continue before the coins landed", steps({win, expect, next}), {3, 57, 1}, 3},
        {"Continue before, coins landed after", steps({win, expect, next, land}), {3, 57, 1}, 3},
        {"Continue after the coins landed", steps({win, expect, land, next}), {3, 57, 1}, 3},
        {"money credited with no win waiting", steps({land}), {2, 57, 4}, 2},
        {"a restart leaves the won level", steps({win, expect, land,
                                                  [](GameController& g) { g.RestartLevel(); }}),
         {2, 57, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameData stored;
        stored.level = 2;
        stored.AttemptCount = 4;
        stored.money = 7;
        WriteSave(stored);
        GameController& game = AddGameController(false);
        game.StartGame();
        c.act(game);
        // Pausing the application forces an automatic save, so the file shows what would be kept
        // if the run ended at this point.
        engine->SetApplicationPaused(true);
        const GameData saved = ReadSave();
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separate arguments.
        EXPECT_EQ((Saved{saved.level, saved.money, saved.AttemptCount}), c.saved);
        EXPECT_EQ(game.GetGameData().level, c.liveLevel) << "the game itself moves on only at IncreaseLevel";
    }
}

TEST_F(GameControllerTest, LevelStepsCountAttemptsAndRestart) {
    GameController& game = AddGameController(true);
    // The automatic start happens here, before Watch(), so the count of 1 at the end belongs to
    // the next level alone.
    Step();
    Counts& counts = Watch(game);
    game.RestartLevel();
    game.RestartLevel();
    EXPECT_EQ(game.GetGameData().AttemptCount, 3);
    EXPECT_EQ(counts.restart, 2);
    EXPECT_EQ(Errors("Game is already started."), 2) << "a restart does not end the running level";
    // Ends the running level, so the start that follows IncreaseLevel() succeeds, unlike the two
    // refused ones after the restarts.
    game.CompleteGame();
    game.IncreaseLevel();
    EXPECT_EQ(game.GetGameData().AttemptCount, 1);
    EXPECT_EQ(game.GetLevel(), 2);
    // A restart raises onLevelChanged too, with the unchanged index: two zeros for the restarts,
    // then 1 for the step.
    EXPECT_EQ(counts.levels, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(counts.start, 1) << "the next level starts by itself";
    EXPECT_EQ(ReadSave().level, 1);
}

// R keeps the level and adds an attempt without a new start; A and D set attempts back to 1 and
// start the level they land on, even if that is level 0 again.
TEST_F(GameControllerTest, DebugKeysActOncePerFrame) {
    struct Case {
        const char* name;
        std::vector<engine::KeyCode> keys;
        int startLevel;
        int level;
        int attempts;
        int restarts;
        int starts;
    };
    using engine::KeyCode;
    const Case cases[] = {
        {"R restarts the running level", {KeyCode::R}, 3, 3, 2, 1, 0},
        {"A steps back", {KeyCode::A}, 3, 2, 1, 0, 1},
        {"A at level 0 stays there but restarts", {KeyCode::A}, 0, 0, 1, 0, 1},
        {"D steps forward", {KeyCode::D}, 3, 4, 1, 0, 1},
        {"R wins over D in one frame", {KeyCode::D, KeyCode::R}, 3, 3, 2, 1, 0},
    };
    for (const Case& c : cases) {
        Restart();
        GameController& game = AddGameController(true);
        // Set in memory before the first frame, so the automatic start uses it; the file still
        // holds level 0.
        game.GetGameData().level = c.startLevel;
        Step();
        ASSERT_TRUE(game.isGameStarted());
        Counts& counts = Watch(game);
        // All keys go down before one Step(), which puts them in the same frame. With D and R
        // together only R acts: level 3 stays 3.
        for (const KeyCode key : c.keys) {
            PressKey(key);
        }
        Step();
        EXPECT_EQ(game.GetGameData().level, c.level) << c.name;
        EXPECT_EQ(game.GetGameData().AttemptCount, c.attempts) << c.name;
        EXPECT_EQ(counts.restart, c.restarts) << c.name;
        EXPECT_EQ(counts.start, c.starts) << c.name;
        EXPECT_EQ(counts.levels, std::vector<int>{c.level}) << c.name;
        EXPECT_TRUE(game.isGameStarted()) << c.name;
        // After R the file still has the 0 from creation, as a restart does not save.
        EXPECT_EQ(ReadSave().level, c.restarts ? 0 : c.level)
            << c.name << ": the level steps save, a restart not";
    }
}

// Without a table the answer is 0 and an error. With one, a level past its end takes the last
// entry: index 7 of three entries gives 30.
TEST_F(GameControllerTest, LevelMoneyComesFromTheTable) {
    GameController& game = AddGameController();
    EXPECT_EQ(game.GetLevelMoney(), 0);
    EXPECT_EQ(Errors("GameController has no moneyPerLevel table"), 1);
    game.moneyPerLevel.asset = std::make_shared<MoneyPerLevel>();
    game.moneyPerLevel->money = {10, 20, 30};
    game.GetGameData().level = 7;
    EXPECT_EQ(game.GetLevelMoney(), 30);
}

}  // namespace
}  // namespace game
