#pragma once

#include <optional>
#include <string>

#include "platform/engine/Vector3.h"

namespace runner {

// What the runner asks of the program it runs: where things are on screen, a state dump, pictures, and a
// chance to act before every frame (the bot).
class RunnerHost {
public:
    virtual ~RunnerHost() = default;
    virtual std::optional<engine::Vector2> SlotScreenPoint(int index) = 0;
    virtual std::optional<engine::Vector2> UiElementCenter(const std::string& name) = 0;
    // Whether a press at the centre of the active UI element NAME reaches it now and it takes presses:
    // nothing drawn over it takes the press first.
    virtual bool UiElementPressable(const std::string& name) = 0;
    // Whether the blocks show their symbols; empty when the program has no such choice.
    virtual std::optional<bool> SymbolsOn() const { return std::nullopt; }
    // One JSON line of the game's state.
    virtual std::string Dump() = 0;
    // Writes a PNG of the last rendered frame; returns the problem, or "" on success.
    virtual std::string Screenshot(const std::string& file) = 0;
    virtual void BeforeFrame() {}
    // True once the host wants the run to end (the bot has played its levels).
    virtual bool Finished() const { return false; }
    // Why the run failed although the runner saw nothing wrong (a level that could not be built, a last save
    // that failed); asked once the quit path has run. Non-empty makes the exit status non-zero.
    virtual std::string FailureReason() const { return {}; }
};

}  // namespace runner
