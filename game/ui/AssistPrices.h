#pragma once

namespace game {

// Data asset: what the HUD's helpers cost once their free uses in a level are spent.
class AssistPrices {
public:
    int undoPrice = 20;
    int hintPrice = 30;

    template <class V>
    void Fields(V& v) {
        v("undoPrice", undoPrice);
        v("hintPrice", hintPrice);
    }
};

}  // namespace game
