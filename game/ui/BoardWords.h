#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/ui/TextPattern.h"

namespace game {

class Block;
class Slot;

// The board in words, in the chosen language, for players who follow it by ear: colour names from the
// palette's table (with the symbol's name while symbols are shown), slots as "Slot 3: red, red, blue on
// top, 1 place free". Slot numbers count from 1 in board order.
class BoardWords {
public:
    // A text of the table with its placeholders filled.
    static std::string Text(std::string_view key, const engine::TextArguments& arguments = {});
    // The name of the palette colour nearest to `color`, so that any colour has a name.
    static std::string ColorName(const engine::Color& color);
    // "red", or "red circle" while symbols are shown.
    static std::string BlockName(const Block& block, bool symbols);
    // "2 red": a run of `count` blocks like `block`.
    static std::string Run(int count, const Block& block, bool symbols);
    // The slot's label as its mirror button reads.
    static std::string SlotLabel(int index, const Slot& slot, bool selected, bool symbols);
    // "Slot 3".
    static std::string SlotName(int index);
    // Items joined the language's way: "red, red, blue".
    static std::string List(const std::vector<std::string>& items);
};

}  // namespace game
