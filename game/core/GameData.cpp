/*
 * Appends a level index to the list that belongs to the event type; repeats are kept, and order is
 * the order of the calls.
 */
#include "game/core/GameData.h"

namespace game {

void GameData::AddLevelEvent(int levelIndex, EventType eventType) {
    switch (eventType) {
        case EventType::Start:
            levelStartEventLevels.push_back(levelIndex);
            break;
        case EventType::End:
            levelEndEventLevels.push_back(levelIndex);
            break;
        case EventType::Fail:
            levelFailEventLevels.push_back(levelIndex);
            break;
    }
}

}  // namespace game
