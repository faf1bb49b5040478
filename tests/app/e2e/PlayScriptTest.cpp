/*
 * Makes single moves on the first level's board and compares the game's dumps with the board the
 * helpers predict. A test that needs a certain kind of move runs the game twice: MoveWhere looks
 * at the deal and picks a move, then a second script plays it. That works only because both runs
 * have the same seed and start with an empty save folder. Dumps are read by their position in the
 * script, so their count is asserted first; adding a dump command shifts the indexes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "BoardView.h"
#include "FirstLevel.h"
#include "GameScriptTest.h"

namespace e2e {
namespace {

using nlohmann::json;

// Moves on the first level's board, as a player makes them.
class PlayScriptTest : public GameScriptTest {
protected:
    // The board as the first level deals it with the test's seed.
    Board FirstBoard() {
        // Takes a whole run of the game, with the default seed that the later Play calls also use.
        GameRun run = Play(std::string(kOnBoard) + "dump\n");
        EXPECT_EQ(run.status, 0) << run.err;
        // The run just made has saved a record. Clearing it gives the next run the same start, but
        // also wipes any save a test prepared before calling this.
        ClearSave();
        return run.dumps.empty() ? Board{} : BoardOf(run.dumps.front());
    }
    // A move of the given kind on the first board; the test stops when the seed deals none.
    Move MoveWhere(const std::function<bool(const Board&, Move)>& wanted, const char* what) {
        // ASSERT cannot be used in a function that returns a value, so a missing move is recorded
        // as a failure and a default Move is returned.
        const std::optional<Move> move = FindMove(FirstBoard(), wanted);
        EXPECT_TRUE(move) << "the first board of seed 1 has no " << what << "; pick a seed that deals one";
        return move.value_or(Move{});
    }
};

std::string TapSlot(int index) {
    return "tap-slot " + std::to_string(index) + "\n";
}

// Two taps of one move, as far apart as a player's: the haptics play at most one pattern per 0.05 s.
std::string TapMove(Move move) {
    // No wait follows the second tap, so a dump placed right after it shows the board before a
    // full slot clears and while taps are still held back.
    return TapSlot(move.from) + "wait 0.1\n" + TapSlot(move.to);
}

// Compares whole values: an object matches only if all its fields are equal, not just those the
// test cares about.
bool Has(const json& list, const json& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Leaves the colours out, so a comparison of counts says only that the slots are equally high.
std::vector<std::size_t> Counts(const Board& board) {
    std::vector<std::size_t> counts;
    for (const SlotView& slot : board) counts.push_back(slot.blocks.size());
    return counts;
}

// Leaves out moves that complete a slot of one colour, because those set off a burst and the board
// would change again by itself.
bool PlainMove(const Board& board, Move move) {
    return Accepts(board, move) && !board[move.from].blocks.empty() && board[move.to].free() > 0 &&
           !AfterMove(board, move)[move.to].oneColourAndFull();
}

// Both slots must hold blocks: the first tap needs something to lift, and the refusal must not
// come from an empty target.
bool RefusedMove(const Board& board, Move move) {
    return !board[move.from].blocks.empty() && !board[move.to].blocks.empty() && !Accepts(board, move);
}

// Turns on the same condition that PlainMove rules out, so no move can count as both.
bool ClearingMove(const Board& board, Move move) {
    return Accepts(board, move) && AfterMove(board, move)[move.to].oneColourAndFull();
}

TEST_F(PlayScriptTest, TheProgramOpensOnTheLoadingSceneAndGoesOnToLevelOneDealtAndStarted) {
    // The script comes in on standard input, the way a person pipes one in.
    const std::filesystem::path script = workDir() / "stdin.txt";
    // Three dumps at three moments: before any wait, with the level settled, and straight after a
    // tap on slot 0.
    std::ofstream(script) << "dump\n" << kOnBoard << "dump\n" << TapSlot(0) << "dump\n";
    GameRun run =
        RunGame({"--headless", "--data-dir", saveDir().string(), "--seed", "1", "--script", "-"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;

    json& loading = run.dumps[0];
    // The dump is not const, so a missing key would also read as null and pass here.
    EXPECT_EQ(loading["level"], nullptr) << "no game yet while the loading scene shows";
    EXPECT_EQ(loading["slots"], json::array());
    EXPECT_EQ(Screens(loading),
              json({{"inGame", false}, {"levelEnd", false}, {"win", false}, {"lose", false}}));

    json& d = run.dumps[1];
    EXPECT_EQ(d["level"], 0);
    EXPECT_EQ(d["levelText"], "Level 1");
    EXPECT_EQ(d["attempt"], 1);
    EXPECT_EQ(d["money"], 0);
    EXPECT_EQ(d["started"], true);
    EXPECT_EQ(d["paused"], false);
    EXPECT_EQ(d["finished"], false);
    EXPECT_EQ(d["selected"], nullptr);
    EXPECT_EQ(d["tutorialShown"], false);
    EXPECT_EQ(d["camera"], "Camera1");
    EXPECT_EQ(Screens(d), json({{"inGame", true}, {"levelEnd", false}, {"win", false}, {"lose", false}}));
    // Only looks for these names among the controls, so a new control on the HUD does not break
    // the test.
    std::vector<std::string> controls;
    for (const json& c : d["ui"]["layout"]) controls.push_back(c["name"]);
    for (const char* name :
         {"HUD/LevelBadge", "HUD/Money", "HUD/AddBlockButton", "Settings/SettingsButton"}) {
        EXPECT_NE(std::find(controls.begin(), controls.end(), name), controls.end()) << name;
    }
    // What the player reads, with the labels inside buttons.
    for (const json& text : {json{{"name", "HUD/LevelBadge/LevelText"}, {"text", "Level 1"}},
                             json{{"name", "HUD/AddBlockButton/Label"}, {"text", "Add Blocks"}}}) {
        EXPECT_TRUE(Has(d["ui"]["texts"], text)) << text << " is not in " << d["ui"]["texts"];
    }
    EXPECT_EQ(d["stars"], json({"hidden", "hidden", "hidden"})) << "the rating waits for the level's end";
    EXPECT_EQ(d["voxels"]["paid"], 0);
    EXPECT_GT(d["voxels"]["total"], 0);
    // Compares the whole list, so a second start report would fail.
    EXPECT_EQ(d["sdk"], json::parse(R"([{"event": "started", "level": 1}])"));
    EXPECT_TRUE(Has(d["log"], "Log: Sent level start event. Level 1")) << d["log"];

    const Board board = BoardOf(d);
    // A move needs two slots, and the tap above needs slot 0.
    ASSERT_GE(board.size(), 2u);
    for (const SlotView& slot : board) {
        EXPECT_GT(slot.max, 0);
        EXPECT_GE(slot.free(), 0) << "a slot was dealt past its capacity";
    }
    EXPECT_EQ(run.dumps[2]["selected"], 0) << "the level takes taps";
    // A fresh record is saved at once.
    EXPECT_EQ(SavedRecord().value("level", -1), 0);
}

TEST_F(PlayScriptTest, ASelectLiftsAndASecondTapMovesTheRunThenTapsWaitAWhile) {
    const Move move = MoveWhere(PlainMove, "move onto a matching top");
    // Finds the lowest slot outside the move: 2 for a move from 0 to 1, but 0 for a move from 1 to
    // 2. The board needs at least three slots for this.
    int other = 0;
    while (other == move.from || other == move.to) ++other;
    // The tap on `other` follows the move with no wait, so it falls inside the 0.3 s hold; the
    // later wait of 0.4 s outlasts it.
    GameRun run = Play(std::string(kOnBoard) + "dump\n" + TapSlot(move.from) + "wait 0.1\ndump\n" +
                       TapSlot(move.to) + "dump\n" + TapSlot(other) + "dump\nwait 0.4\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u);
    const Board before = BoardOf(run.dumps[0]);

    json& selected = run.dumps[1];
    EXPECT_EQ(selected["selected"], move.from);
    EXPECT_EQ(BoardOf(selected), before) << "selecting moves nothing";
    EXPECT_EQ(selected["haptics"], json({"preset LightImpact"}));

    json& moved = run.dumps[2];
    EXPECT_EQ(moved["selected"], nullptr);
    EXPECT_EQ(BoardOf(moved), AfterMove(before, move));
    // A dump lists only the haptics since the dump before it, so the LightImpact of the first tap
    // is not repeated here.
    EXPECT_EQ(moved["haptics"], json({"preset RigidImpact"}));
    EXPECT_EQ(moved["inputRestricted"], true);

    json& ignored = run.dumps[3];
    EXPECT_EQ(ignored["selected"], nullptr) << "a tap within 0.3 s of a move is ignored";
    EXPECT_EQ(ignored["haptics"], json::array());

    EXPECT_EQ(run.dumps[4]["inputRestricted"], false);
}

// The digit keys count slots as tap-slot does, from 1; the ring comes with the first key.
TEST_F(PlayScriptTest, DigitKeysMakeTheSameMoveAsTapsAndTheRingFollows) {
    const Move move = MoveWhere(PlainMove, "move onto a matching top");
    // Slot 0 is key 1, so single digits reach slots 0 to 8.
    const auto key = [](int slot) { return "key " + std::to_string(slot + 1) + "\n"; };
    GameRun run = Play(std::string(kOnBoard) + "dump\n" + key(move.from) + "wait 0.1\ndump\n" + key(move.to) +
                       "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_EQ(run.dumps[0]["focus"], nullptr) << "no ring before a key";
    EXPECT_EQ(run.dumps[1]["selected"], move.from);
    EXPECT_EQ(run.dumps[1]["focus"], move.from);
    EXPECT_EQ(run.dumps[1]["haptics"], json({"preset LightImpact"}));
    EXPECT_EQ(BoardOf(run.dumps[2]), AfterMove(BoardOf(run.dumps[0]), move));
    // The ring stays on the target although the move has ended the selection.
    EXPECT_EQ(run.dumps[2]["focus"], move.to);
    EXPECT_EQ(run.dumps[2]["haptics"], json({"preset RigidImpact"}));
}

TEST_F(PlayScriptTest, ATapOnTheSelectedSlotPutsItsRunBack) {
    // Only the source of the move is used; PlainMove makes sure that it holds blocks.
    const Move move = MoveWhere(PlainMove, "slot with blocks");
    GameRun run =
        Play(std::string(kOnBoard) + TapSlot(move.from) + "wait 0.1\n" + TapSlot(move.from) + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["selected"], nullptr);
    // No dump lies between the taps, so this list covers both. They are 0.1 s apart, so a pattern
    // from the second would not be lost to the haptics' 0.05 s limit.
    EXPECT_EQ(run.dumps[0]["haptics"], json({"preset LightImpact"})) << "putting back plays nothing";
}

TEST_F(PlayScriptTest, AMoveOntoAnotherColourIsRefusedAndDropsTheSelection) {
    const Move move = MoveWhere(RefusedMove, "pair of slots with different top colours");
    // The last tap comes with no wait after the refusal. If refused moves held taps back as
    // accepted ones do, it would be ignored and the selection below would stay null.
    GameRun run =
        Play(std::string(kOnBoard) + "dump\n" + TapMove(move) + "dump\n" + TapSlot(move.to) + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    json& refused = run.dumps[1];
    EXPECT_EQ(refused["selected"], nullptr) << "the refused target is not selected either";
    EXPECT_EQ(BoardOf(refused), BoardOf(run.dumps[0]));
    EXPECT_EQ(refused["haptics"], json({"preset LightImpact", "preset Warning"}));
    EXPECT_EQ(refused["inputRestricted"], false) << "a refused move does not hold taps back";
    EXPECT_EQ(run.dumps[2]["selected"], move.to) << "the next tap selects afresh";
}

TEST_F(PlayScriptTest, AFullSlotOfOneColourBurstsAfterAMomentAndPaysVoxels) {
    const Move move = MoveWhere(ClearingMove, "move that fills a slot with one colour");
    // The first dump after the move must come at once and the next 0.3 s later, since the slot
    // clears between the two.
    GameRun run = Play(std::string(kOnBoard) + "dump\n" + TapMove(move) + "dump\nwait 0.3\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u);
    const Board filled = AfterMove(BoardOf(run.dumps[0]), move);

    EXPECT_EQ(BoardOf(run.dumps[1]), filled) << "the full slot waits before it clears";
    EXPECT_EQ(run.dumps[1]["voxels"]["paid"], 0);

    // Only the filled slot is emptied in the expected board, so a burst that touched a neighbour
    // would fail the comparison.
    Board cleared = filled;
    cleared[move.to].blocks.clear();
    json& after = run.dumps[2];
    EXPECT_EQ(BoardOf(after), cleared);
    // The pay depends on the slot's capacity: with a multiplier of 2, a slot for 10 blocks would
    // pay 20 voxels.
    EXPECT_EQ(after["voxels"]["paid"], FirstLevelPuzzle().voxelMultiplier * filled[move.to].max);
    EXPECT_EQ(after["finished"], false);
    EXPECT_EQ(after["log"], json::array());
}

TEST_F(PlayScriptTest, TheAddBlockButtonDealsIntoEverySlotAndDropsTheSelection) {
    const Move move = MoveWhere(PlainMove, "slot with blocks");
    GameRun run = Play(std::string(kOnBoard) + "dump\n" + TapSlot(move.from) +
                       "wait 0.1\nclick AddBlockButton\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    const Board before = BoardOf(run.dumps[0]);
    const Board after = BoardOf(run.dumps[1]);
    const int dealt = FirstLevelPuzzle().blockCount;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A slot takes no more than it has room for: if 3 blocks are dealt, a slot with 2 free
        // places gets 2 and a full one gets none.
        const std::size_t added = static_cast<std::size_t>(std::min(dealt, before[i].free()));
        ASSERT_EQ(after[i].blocks.size(), before[i].blocks.size() + added) << "slot " << i;
        // Reads as many blocks from `after` as `before` has, which stays in range only because the
        // sizes were asserted just above.
        EXPECT_TRUE(std::equal(before[i].blocks.begin(), before[i].blocks.end(), after[i].blocks.begin()))
            << "slot " << i << ": new blocks go on top of the old ones";
    }
    EXPECT_EQ(run.dumps[1]["selected"], nullptr);
    // In the order they played: LightImpact for lifting the run, then Selection for the button.
    EXPECT_EQ(run.dumps[1]["haptics"], json({"preset LightImpact", "preset Selection"}));
}

TEST_F(PlayScriptTest, PressingAddBlockUntilNoRoomIsLeftLosesAndTheLoseScreenRestarts) {
    const Board board = FirstBoard();
    int mostFree = 0;
    // The level is lost once no slot has room, so the emptiest slot decides how many presses it
    // takes.
    for (const SlotView& slot : board) mostFree = std::max(mostFree, slot.free());
    const int dealt = FirstLevelPuzzle().blockCount;
    std::string presses;
    // Divides rounding up: with 7 free places and 3 blocks a press, (7 + 3 - 1) / 3 gives 3
    // presses, where plain division would give 2 and leave a place open.
    for (int i = 0; i < (mostFree + dealt - 1) / dealt; ++i) presses += "click AddBlockButton\nwait 0.1\n";

    // The wait of 1.5 s leaves time for the button's fade and the new deal before the second dump.
    GameRun run = Play(std::string(kOnBoard) + presses + "dump\nclick RestartButton\nwait 1.5\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    json& lost = run.dumps[0];
    EXPECT_EQ(lost["finished"], true);
    EXPECT_EQ(lost["started"], false);
    EXPECT_EQ(Screens(lost), json({{"inGame", false}, {"levelEnd", true}, {"win", false}, {"lose", true}}));
    // This is the run's first dump, so its lists also hold the level's start and the haptics of
    // the presses; hence a search and not an exact comparison.
    EXPECT_TRUE(Has(lost["sdk"], {{"event", "failed"}, {"level", 1}})) << lost["sdk"];
    EXPECT_TRUE(Has(lost["haptics"], "preset Failure")) << lost["haptics"];

    json& again = run.dumps[1];
    EXPECT_EQ(again["level"], 0);
    EXPECT_EQ(again["attempt"], 2);
    EXPECT_EQ(again["started"], true);
    EXPECT_EQ(again["finished"], false);
    EXPECT_EQ(Screens(again), json({{"inGame", true}, {"levelEnd", false}, {"win", false}, {"lose", false}}));
    // `board` comes from the earlier run with the same seed.
    EXPECT_EQ(Counts(BoardOf(again)), Counts(board)) << "the level is dealt afresh";
    // Restarting a lost level reports a start again, unlike restarting one that is still running,
    // as the next test shows.
    EXPECT_EQ(again["sdk"], json::parse(R"([{"event": "started", "level": 1}])"));
}

// The R key restarts at once; the HUD's button fades out first.
TEST_F(PlayScriptTest, RestartDealsTheSameLevelAgainAndCountsTheAttempt) {
    // A clearing move pays voxels, which gives the restart something to set back to 0.
    const Move move = MoveWhere(ClearingMove, "move that fills a slot with one colour");
    // Each command brings the wait it needs, so the rest of the script is the same for both.
    for (const char* restart : {"key R\nwait 0.1\n", "click RestartButton\nwait 1.5\n"}) {
        SCOPED_TRACE(restart);
        // The pass before has left a save file; without this the second restart would not begin
        // from a fresh record.
        ClearSave();
        GameRun run =
            Play(std::string(kOnBoard) + "dump\n" + TapMove(move) + "wait 0.5\ndump\n" + restart + "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 3u);
        // Stops here if nothing was paid, because the later check for 0 would then prove nothing.
        ASSERT_GT(run.dumps[1]["voxels"]["paid"], 0);

        json& again = run.dumps[2];
        EXPECT_EQ(again["level"], 0);
        EXPECT_EQ(again["levelText"], "Level 1");
        EXPECT_EQ(again["attempt"], 2);
        EXPECT_EQ(again["started"], true);
        EXPECT_EQ(again["selected"], nullptr);
        EXPECT_EQ(again["voxels"]["paid"], 0);
        // The price of the model must stay as it was, since the same level is dealt again.
        EXPECT_EQ(again["voxels"]["total"], run.dumps[0]["voxels"]["total"]);
        EXPECT_EQ(Counts(BoardOf(again)), Counts(BoardOf(run.dumps[0])));
        EXPECT_EQ(again["sdk"], json::array()) << "a restart of a running level reports no new start";
        EXPECT_TRUE(Has(again["log"], "Error: Game is already started.")) << again["log"];
    }
}

}  // namespace
}  // namespace e2e
