/*
 * Turns what happens in the game into sentences and queues them until TakeNews collects them.
 * Events from the levels, the game, the board and the model are put into words as they arrive,
 * while the end screen, the hint and the money are polled in OnUpdate. Each level load points the
 * board handle at the new board, and the handlers read slots and counts through it. The block
 * counts are taken again at every update, because a deal is described by comparing the slots with
 * the last count.
 */
#include "game/ui/Announcer.h"

#include "game/core/GameController.h"
#include "game/levels/LevelController.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/CurrentBoard.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/BoardWords.h"
#include "game/ui/PreferencesController.h"
#include "game/ui/UIController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Money counts up as the reward flies in; the new sum is said once it has rested this long.
constexpr double kMoneyRest = 1.0;

bool Symbols() {
    const PreferencesController* preferences = PreferencesController::Instance();
    return preferences && preferences->symbols();
}

// An index outside the board gives nullptr, so callers test the slot and need not check the
// number.
const Slot* SlotAt(const SlotController& board, int index) {
    const std::vector<Slot*> slots = board.Slots();
    return index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(index)] : nullptr;
}

// "2 red": the run on top of the slot, `count` blocks long.
std::string TopRun(const Slot& slot, int count) {
    // An empty slot has no run to name and yields an empty string.
    const Block* top = slot.TopBlock();
    return top ? BoardWords::Run(count, *top, Symbols()) : std::string();
}

}  // namespace

void Announcer::OnStart() {
    if (auto* levels = LevelController::Instance()) levels->onLevelLoaded.AddListener(this, &Announcer::OnLevelLoaded);
    if (auto* game = GameController::Instance()) {
        game->onComplete.AddListener(this, &Announcer::OnComplete);
        game->onFail.AddListener(this, &Announcer::OnFail);
        // Takes the opening balance as already known, so SayMoney does not report it as a change.
        _money = game->GetGameData().money;
    }
}

void Announcer::OnUpdate() {
    SayEndScreen();
    SayHint();
    SayMoney();
    // Repeated each update so that moves, undos and clears are in the count before the next deal
    // is compared with it.
    CountBlocks();
}

void Announcer::Say(std::string sentence) {
    // An empty sentence must not take a place in the queue, where it could push out a real one.
    if (sentence.empty()) return;
    _news.push_back(std::move(sentence));
    while (_news.size() > kKept) _news.pop_front();
}

std::vector<std::string> Announcer::TakeNews() {
    std::vector<std::string> out(_news.begin(), _news.end());
    // Emptied after the copy, so a sentence is handed out once.
    _news.clear();
    return out;
}

void Announcer::OnLevelLoaded() {
    SlotController* board = CurrentBoard();
    _board = board;
    // Forgets the last board's hint; otherwise one shown on the new board before the next update
    // would count as already said.
    _hintShown = false;
    _counts.clear();
    if (!board) return;
    // These listeners go on the new board and its model, which belong to the level; the game-wide
    // ones are added once in OnStart.
    board->onPickUp.AddListener(this, &Announcer::OnPickUp);
    board->onBurst.AddListener(this, &Announcer::OnBurst);
    board->onNews.AddListener(this, &Announcer::OnNews);
    if (VoxelModel* model = board->VoxelModel()) model->OnWin.AddListener(this, &Announcer::OnModelFinished);
    const std::vector<game::Slot*> slots = board->Slots();
    const GameController* game = GameController::Instance();
    // The number of places is read from the first slot and spoken for the whole board; a board
    // without slots says 0.
    Say(BoardWords::Text("a11y.levelStart", {{"level", std::to_string(game ? game->GetLevel() : 1)},
                                             {"count", std::to_string(slots.size())},
                                             {"places", std::to_string(slots.empty() ? 0 : slots[0]->MaxBlockCount())}}));
    CountBlocks();
}

void Announcer::OnPickUp() {
    const SlotController* board = _board.Get();
    // The cue carries no slot, so the lifted run is found through the selection, which must be set
    // by the time the cue is raised.
    const game::Slot* slot = board ? board->SelectedSlot() : nullptr;
    if (!slot) return;
    Say(BoardWords::Text("a11y.lifted", {{"slot", BoardWords::SlotName(board->IndexOf(*slot))},
                                         {"run", TopRun(*slot, slot->TopRunLength())}}));
}

void Announcer::OnNews(BoardNews news) {
    const SlotController* board = _board.Get();
    if (!board) return;
    const game::Slot* from = SlotAt(*board, news.from);
    const game::Slot* to = SlotAt(*board, news.to);
    const std::string fromName = BoardWords::SlotName(news.from), toName = BoardWords::SlotName(news.to);
    switch (news.kind) {
        case BoardNews::Kind::PutDown:
            Say(BoardWords::Text("a11y.putDown", {{"slot", fromName}}));
            break;
        case BoardNews::Kind::Moved:
            // The run is read from the target slot, so the blocks must already be there when the
            // news comes. Its length comes from the news, as the run on top may have grown: 2 red
            // moved onto 1 red make a run of 3, yet 2 were moved.
            if (to) Say(BoardWords::Text("a11y.moved", {{"run", TopRun(*to, news.count)}, {"from", fromName}, {"to", toName}}));
            break;
        case BoardNews::Kind::TookBack:
            if (to) Say(BoardWords::Text("a11y.tookBack", {{"run", TopRun(*to, news.count)}, {"from", fromName}, {"to", toName}}));
            break;
        case BoardNews::Kind::WrongColor:
            // A refused run is still on the slot it came from, so it is read there. The block that
            // refused it is the target's top one, and without such a block there is nothing to
            // say.
            if (from && to && to->TopBlock())
                Say(BoardWords::Text("a11y.refused.color", {{"run", TopRun(*from, from->TopRunLength())},
                                                            {"block", BoardWords::BlockName(*to->TopBlock(), Symbols())},
                                                            {"slot", toName}}));
            break;
        case BoardNews::Kind::NoRoom:
            Say(BoardWords::Text("a11y.refused.full", {{"slot", toName}}));
            break;
        case BoardNews::Kind::Dealt:
            SayDeal();
            break;
    }
}

void Announcer::SayDeal() {
    const SlotController* board = _board.Get();
    if (!board) return;
    std::vector<std::string> added;
    const std::vector<game::Slot*> slots = board->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::vector<Block*> blocks = slots[i]->Blocks();
        // A slot without an earlier count is taken as unchanged. Otherwise the blocks past the old
        // count are the new ones: with 3 counted and 5 there now, those at index 3 and 4 are
        // named. This relies on new blocks standing at the end of the list.
        const std::size_t before = i < _counts.size() ? static_cast<std::size_t>(_counts[i]) : blocks.size();
        std::vector<std::string> names;
        for (std::size_t b = before; b < blocks.size(); ++b) names.push_back(BoardWords::BlockName(*blocks[b], Symbols()));
        if (!names.empty())
            added.push_back(BoardWords::Text("a11y.dealtSlot", {{"blocks", BoardWords::List(names)},
                                                                {"slot", BoardWords::SlotName(static_cast<int>(i))}}));
    }
    Say(added.empty() ? BoardWords::Text("a11y.dealtNone") : BoardWords::Text("a11y.dealt", {{"list", BoardWords::List(added)}}));
    // Counted at once, so a second deal before the next update names only its own blocks.
    CountBlocks();
}

void Announcer::OnBurst() {
    const SlotController* board = _board.Get();
    if (!board) return;
    // The slot bursting is the first one full of one colour: clears fall due in board order.
    const std::vector<game::Slot*> slots = board->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const game::Slot& slot = *slots[i];
        if (!slot.IsClearing()) continue;
        const VoxelModel* model = board->VoxelModel();
        const int hidden = model ? model->HiddenVoxelCount() : 0;
        const int paid = model ? model->ActivatedVoxelCount() : 0;
        // The clear has not been paid yet, so the result is worked out ahead, with credit capped
        // at what is hidden. With 20 hidden, 90 paid, a multiplier of 4 and 8 places, the credit
        // of 32 becomes 20, and 110 of 110 is said.
        const int voxels = std::min(hidden, board->VoxelMultiplier() * slot.MaxBlockCount());
        Say(BoardWords::Text("a11y.cleared", {{"slot", BoardWords::SlotName(static_cast<int>(i))},
                                              {"run", TopRun(slot, slot.BlockCount())},
                                              {"voxels", std::to_string(voxels)},
                                              {"paid", std::to_string(paid + voxels)},
                                              {"total", std::to_string(paid + hidden)}}));
        return;
    }
}

void Announcer::OnModelFinished() { Say(BoardWords::Text("a11y.modelDone")); }

void Announcer::OnComplete() {
    // Only the screen is remembered here; SayEndScreen reads it at the next update.
    if (const UIController* ui = UIController::Instance()) _endScreen = ui->winScreen;
}

void Announcer::OnFail() {
    if (const UIController* ui = UIController::Instance()) _endScreen = ui->loseScreen;
}

void Announcer::SayEndScreen() {
    engine::SceneObject* screen = _endScreen.Get();
    // Let go before the tests, so a screen gets a single reading and is not repeated at each
    // update while it stays open.
    _endScreen = {};
    if (!screen || !screen->enabledInHierarchy()) return;
    for (const engine::Text* text : screen->FindAllInChildren<engine::Text>()) {
        if (!text->text.empty()) Say(text->text);
    }
}

void Announcer::SayHint() {
    const SlotController* board = _board.Get();
    const std::optional<SlotController::Hint> hint = board ? board->ShownHint() : std::nullopt;
    const bool shown = hint.has_value();
    // Speaks only on the change from hidden to shown, so a hint that stays up is said once.
    if (shown && !_hintShown) {
        Say(hint->from < 0 ? BoardWords::Text("a11y.hint.add")
                           : BoardWords::Text("a11y.hint.move", {{"from", BoardWords::SlotName(hint->from)},
                                                                 {"to", BoardWords::SlotName(hint->to)}}));
    }
    _hintShown = shown;
}

void Announcer::SayMoney() {
    const GameController* game = GameController::Instance();
    if (!game) return;
    const int money = game->GetGameData().money;
    const double now = engine::Time::timeAsDouble();
    // Each change restarts the wait. If the sum climbs from 100 through 110 to 150, only 150 is
    // said, one second after the last step.
    if (money != _money) {
        _money = money;
        _moneyChangedAt = now;
    } else if (_moneyChangedAt >= 0 && now - _moneyChangedAt >= kMoneyRest) {
        // A negative time means no change is waiting, which keeps a resting sum from being said
        // again.
        _moneyChangedAt = -1;
        Say(BoardWords::Text("a11y.money", {{"money", std::to_string(money)}}));
    }
}

void Announcer::CountBlocks() {
    // Cleared even when there is no board, so counts from a board that is gone are not compared
    // with a later one.
    _counts.clear();
    if (const SlotController* board = _board.Get()) {
        for (const game::Slot* slot : board->Slots()) _counts.push_back(slot->BlockCount());
    }
}

}  // namespace game
