#pragma once

#include <vector>

namespace game {

// Data asset: the money each zero-based level pays; past the end of the table every level pays the last
// entry.
class MoneyPerLevel {
public:
    std::vector<int> money;

    int GetLevelMoney(int LevelIndex) const;

    template <class V>
    void Fields(V& v) {
        v("money", money);
    }
};

}  // namespace game
