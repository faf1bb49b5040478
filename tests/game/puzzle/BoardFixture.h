#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/haptics/HapticPreset.h"

namespace engine {
class Button;
class SceneObject;
// Failures name the preset.
inline void PrintTo(HapticPreset preset, std::ostream* os) {
    *os << HapticPresetName(preset);
}
}  // namespace engine

namespace game {
class Block;
class LevelController;
class Slot;
class SlotController;
class VoxelModel;
}  // namespace game

namespace board_tests {

inline const std::string kRed = "#E53935FF";
inline const std::string kBlue = "#1E88E5FF";
inline const std::string kGreen = "#43A047FF";
// What the fixture's price document asks for an undo and a hint past the free ones.
inline constexpr int kUndoPrice = 20;
inline constexpr int kHintPrice = 30;

// One column of a test board: its places, its initial deal and its palette.
struct SlotSpec {
    int capacity = 4;
    int initial = 0;
    std::vector<std::string> colors = {kRed};
};

struct BoardSpec {
    std::vector<SlotSpec> slots;
    // Cubes of the reward model, four to a layer, unless `modelPieces` gives the holder's children.
    int voxels = 8;
    int blockCount = 1;
    int voxelMultiplier = 1;
    nlohmann::json modelPieces;
    // A ModelGhost of the model at "<level>/Ghost".
    bool ghost = false;
};

// A main scene with the controllers the board talks to, a camera looking down on the board, the HUD's
// add-block, undo and hint buttons and the tutorial hand. Levels are documents in a private data folder, built through
// the level controller as the game builds them.
class BoardFixture : public testing_support::EngineFixture {
protected:
    BoardFixture();

    // The documents of a level: its template "<name>.json" and its description "<name>-data.json".
    void WriteLevel(const std::string& name, const BoardSpec& layout, bool isTutorialLevel = false);
    // Loads the main scene with these level descriptions and runs the frames that build and deal the level.
    void StartScene(const std::vector<std::string>& levelDataFiles,
                    const nlohmann::json& levelControllerFields = {});
    // The usual case: one level, the scene started and the first frame's deal done.
    void StartBoard(const BoardSpec& layout);
    void WriteDocument(const std::string& path, const nlohmann::json& document) const;

    game::LevelController& Levels() const;
    game::SlotController& Controller() const;
    game::Slot& SlotAt(int index) const;
    game::VoxelModel& Model() const;
    // An object of the scene by its path from a root object, e.g. "Canvas/LevelEnd/Win".
    engine::SceneObject& Object(const std::string& path) const;
    // The colours of a slot's stack, bottom first, as "#RRGGBBAA".
    std::vector<std::string> ColorsOf(int index) const;

    // A press at the slot's screen point, reaching it through picking (two frames: down, then up).
    void TapSlot(int index);
    // A click on the HUD's add-block button through the event system (two frames).
    void ClickAddBlock();
    void Click(const engine::Button& button);
    engine::Button& UndoButton() const;
    engine::Button& HintButton() const;

    // Presets that reached the haptics library since the last call.
    std::vector<engine::HapticPreset> TakeHaptics();

    std::filesystem::path documents;
    // Set in the fresh record before the first frame; most tests play the board without the hand.
    bool tutorialSeen = true;
};

}  // namespace board_tests
