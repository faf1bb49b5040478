#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/puzzle/BoardNews.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Singleton.h"

namespace game {

class SlotController;

// Says what just happened, a sentence at a time, for players who follow the game by ear: the page reads the
// sentences out through its live region. It hears the start of each level, the board (a lifted run, a
// move, a refused move and why, an undo, new blocks, a clear and what it paid into the model), the hint,
// the finished model, the end screens' texts and the money; the page adds the refusals only it can see.
class Announcer : public engine::Singleton<Announcer> {
public:
    // Without a listener the newest sentences are all that is kept.
    static constexpr std::size_t kKept = 16;

    void OnStart() override;
    void OnUpdate() override;

    void Say(std::string sentence);
    // The sentences not taken yet, oldest first.
    std::vector<std::string> TakeNews();

private:
    void OnLevelLoaded();
    void OnPickUp();
    void OnBurst();
    void OnNews(BoardNews news);
    void OnModelFinished();
    void OnComplete();
    void OnFail();
    void SayDeal();
    void SayEndScreen();
    void SayHint();
    void SayMoney();
    // Each slot's number of blocks now, for the next deal to be told apart from what was there.
    void CountBlocks();

    engine::ComponentHandle<SlotController> _board;
    std::deque<std::string> _news;
    std::vector<int> _counts;
    // Shown since the last update: its texts are read once they are set.
    engine::ObjectHandle _endScreen;
    bool _hintShown = false;
    int _money = -1;
    double _moneyChangedAt = -1;
};

}  // namespace game
