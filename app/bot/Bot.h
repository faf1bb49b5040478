#pragma once

#include <optional>
#include <vector>

#include "app/bot/LevelRecord.h"
#include "game/puzzle/MoveChooser.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Button;
}

namespace game {
class Slot;
class SlotController;
}  // namespace game

namespace bot {

// Plays the game through the same paths as a player: taps queued at a slot's screen point reach it
// through picking, clicks at a button's centre reach it through the event system. It moves by a simple
// strategy (the game's move chooser, which the hint shows too), presses continue on the win screen and restart on the lose screen, and keeps
// a record of every level it finished. Call BeforeFrame before each frame of the engine.
class Bot {
public:
    struct Pace {
        // Seconds of game time, about a person's pace, so simulated levels last as long as played ones.
        double beforeMove = 1.2;      // looking at the board before picking up a run
        double betweenTaps = 0.5;     // between picking up and putting down
        double beforeContinue = 1.5;  // reading the level-end screen
    };

    Bot() = default;
    // With `useUndo`, a bot that is about to press add-block first takes its last move back (while the
    // undo button lets it) and plays another one.
    explicit Bot(Pace pace, bool useUndo = false) : _pace(pace), _useUndo(useUndo) {}

    void BeforeFrame();

    // Levels won or lost so far (a lost level played again counts again).
    int levelsPlayed() const { return static_cast<int>(_finished.size()); }
    const std::vector<LevelRecord>& records() const { return _finished; }

private:
    // A tap or click: down in one frame, up in the next at the same point.
    void Press(engine::Vector2 point);
    void Follow(game::SlotController* board);
    bool PressLevelEndButton();
    void Play(game::SlotController& board);
    void CountClears(const game::SlotController& board);
    void Start();
    void Finish(const game::SlotController& board);
    void TapSlot(const game::SlotController& board, int index);
    void PressAddBlocks();
    bool PressUndo(const game::SlotController& board);

    Pace _pace;
    bool _useUndo = false;
    // The bot's moves that the board can still take back, newest last, and the moves it took back since
    // the last clear or add-block press, which it does not play again.
    std::vector<game::Decision> _moves;
    std::vector<game::Decision> _takenBack;
    std::optional<engine::Vector2> _releaseAt;
    double _nextActionTime = 0;

    engine::ComponentHandle<game::SlotController> _board;
    std::optional<LevelRecord> _current;
    double _startTime = 0;
    std::vector<bool> _wasClearing;
    // The second tap of a move, once its first tap has selected the source.
    std::optional<game::Decision> _pendingMove;
    int _framesWaitingForSelection = 0;
    // Moves tried since the last clear or add-block press; past a limit the bot adds blocks instead.
    int _movesWithoutProgress = 0;
    std::vector<LevelRecord> _finished;
    // Since when the level-end screen has been up, so the bot reads it before it presses on.
    std::optional<double> _levelEndSince;
};

}  // namespace bot
