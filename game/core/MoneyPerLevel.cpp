/*
 * Clamps the level index to the table's end; an empty table or a negative index logs an error and
 * pays 0, so money.back() is never called on an empty vector.
 */
#include "game/core/MoneyPerLevel.h"

#include <string>

#include "platform/engine/Debug.h"

namespace game {

int MoneyPerLevel::GetLevelMoney(int LevelIndex) const {
    if (money.empty() || LevelIndex < 0) {
        engine::Debug::LogError("No money for level " + std::to_string(LevelIndex) + " in a table of " +
                                std::to_string(money.size()) + " entries");
        return 0;
    }
    const auto index = static_cast<std::size_t>(LevelIndex);
    return index < money.size() ? money[index] : money.back();
}

}  // namespace game
