/*
 * Builds the board's spoken text from the inside out: a colour becomes a palette name, a block may
 * add its symbol, and a slot joins its blocks and free places. Each step passes finished text as
 * an argument into the next pattern. The code holds only keys, so wording and word order stay with
 * the text table.
 */
#include "game/ui/BoardWords.h"

#include <cstdlib>
#include <limits>

#include "game/puzzle/Block.h"
#include "game/puzzle/BlockPalette.h"
#include "game/puzzle/Slot.h"
#include "platform/engine/Engine.h"
#include "platform/ui/TextTable.h"

namespace game {
namespace {

// "#RRGGBBAA" as 0..1 channels; the table is ours, so its spelling is known.
engine::Color FromHex(std::string_view hex) {
    // Reads two hex digits from position `at`, so "80" gives 128 / 255, about 0.5. The copy into a
    // std::string gives strtol the terminated text it needs.
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)) / 255.0f;
    };
    // Position 0 is the '#'. The string needs all nine characters: without the last two, the alpha
    // reads as 0.
    return {channel(1), channel(3), channel(5), channel(7)};
}

// Squared distance is enough, since only the order of distances matters. Alpha is left out, so a
// faded block keeps its colour's name.
float Distance(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

}  // namespace

std::string BoardWords::Text(std::string_view key, const engine::TextArguments& arguments) {
    engine::Engine* engine = engine::Engine::Current();
    // With no engine running, the key itself stands in for the text.
    return engine ? engine->Service<engine::TextTable>().Get(key, arguments) : std::string(key);
}

std::string BoardWords::ColorName(const engine::Color& color) {
    std::string_view nearest = kBlockPalette.front().nameKey;
    float best = std::numeric_limits<float>::max();
    for (const PaletteColor& entry : kBlockPalette) {
        // The strict comparison lets the earlier palette entry win a tie.
        if (const float d = Distance(color, FromHex(entry.hex)); d < best) {
            best = d;
            nearest = entry.nameKey;
        }
    }
    return Text(nearest);
}

std::string BoardWords::BlockName(const Block& block, bool symbols) {
    const std::string color = ColorName(block.Color());
    const int symbol = block.Symbol();
    // A symbol number outside the name table, negative ones included, leaves the colour alone;
    // this check must come before the number is used as an index.
    if (!symbols || symbol < 0 || symbol >= static_cast<int>(kSymbolNameKeys.size())) return color;
    return Text("a11y.block.withSymbol",
                {{"color", color}, {"symbol", Text(kSymbolNameKeys[static_cast<std::size_t>(symbol)])}});
}

std::string BoardWords::Run(int count, const Block& block, bool symbols) {
    return Text("a11y.run", {{"count", std::to_string(count)}, {"block", BlockName(block, symbols)}});
}

std::string BoardWords::SlotName(int index) {
    return Text("a11y.slotName", {{"number", std::to_string(index + 1)}});
}

std::string BoardWords::List(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        // Folds from the left: for red, red, blue the pattern first joins "red" and "red", then
        // that result and "blue". A single item never meets the pattern, and no items give an
        // empty string.
        out = out.empty() ? item : Text("a11y.list", {{"items", out}, {"item", item}});
    }
    return out;
}

std::string BoardWords::SlotLabel(int index, const Slot& slot, bool selected, bool symbols) {
    std::vector<std::string> names;
    for (const Block* block : slot.Blocks()) {
        if (block) names.push_back(BlockName(*block, symbols));
    }
    // The last block is the top one. It is marked before List joins the names, while it is still a
    // separate item.
    if (!names.empty()) names.back() = Text("a11y.slot.top", {{"block", names.back()}});
    const std::string blocks = names.empty() ? Text("a11y.slot.empty") : List(names);
    const int free = slot.EmptyBlockCount();
    const std::string places = free <= 0   ? Text("a11y.free.none")
                               : free == 1 ? Text("a11y.free.one")
                                           : Text("a11y.free.many", {{"count", std::to_string(free)}});
    const std::string label =
        Text("a11y.slot", {{"slot", SlotName(index)}, {"blocks", blocks}, {"places", places}});
    return selected ? Text("a11y.slot.selected", {{"slot", label}}) : label;
}

}  // namespace game
