/*
 * Writes a block prefab, level documents and a main scene as JSON, loads them through the engine's
 * own document reader, and gives tests access to the running board. The constructor registers
 * component types and fills a private documents folder. WriteLevel then adds a level and
 * StartScene loads the scene and runs the frames that build and deal it; StartBoard does both for
 * a single level. The lookups work on the current level, so they need a started scene, and taps
 * and clicks go through queued screen input. Names and paths in the JSON must agree with those
 * used in the lookups.
 */
#include "BoardFixture.h"

#include <fstream>

#include "game/core/CoreComponents.h"
#include "game/core/GameController.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/input/InputComponents.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelsComponents.h"
#include "game/puzzle/Block.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/puzzle/Slot.h"
#include "game/puzzle/SlotController.h"
#include "game/puzzle/VoxelModel.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/UIController.h"
#include "platform/camera/CameraComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneDocument.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace board_tests {
namespace {

using nlohmann::json;

// Distance between the centers of neighboring slots.
constexpr float kSlotGap = 1.4f;
// Distance between places along a slot. SlotNode and TapSlot both use it, so the tapped point
// stays in the middle of the lane when it changes.
constexpr float kSpacing = 1.0f;

// The components refer to their parts by paths that begin with the prefab's own root name, so
// renaming "Block", "Dust" or "Burst" means changing those paths as well.
json BlockPrefab() {
    return json::parse(R"({"name": "Block", "components": [
        {"type": "MeshRenderer", "mesh": 1},
        {"type": "Outline"},
        {"type": "Block", "_meshRenderer": "Block", "_highlightEffect": "Block", "groundParticle": "Block/Dust",
         "destroyParticle": "Block/Burst", "_speed": 12}],
      "children": [
        {"name": "Dust", "components": [{"type": "ParticleSystem"}]},
        {"name": "Burst", "children": [{"name": "Pieces", "components": [{"type": "ParticleSystem"}]}],
         "components": [{"type": "ParticleSystem"}]}]})");
}

json SlotNode(const std::string& level, int index, float x, const SlotSpec& layout) {
    const std::string name = "Slot" + std::to_string(index);
    // For 4 places the length is 4 and the collider's center lies at z (4 - 1) x 0.5 = 1.5, so it
    // reaches from -0.5 to 3.5, half a spacing beyond the first and last place.
    const float length = static_cast<float>(layout.capacity) * kSpacing;
    // The collider is 1.4 x 0.9 = 1.26 wide, which leaves a gap of 0.14 to the next slot, so a tap
    // cannot hit two of them. The holder is given by its full path from the level's root, which is
    // why the level name is passed in.
    return {{"name", name},
            {"position", {x, 0, 0}},
            {"components",
             {{{"type", "BoxCollider"},
               {"center", {0, 0.5f, (length - kSpacing) * 0.5f}},
               {"size", {kSlotGap * 0.9f, 1, length}}},
              {{"type", "Slot"},
               {"_blockHolder", level + "/Board/" + name + "/Holder"},
               {"_blockTemplate", {{"prefab", "block.json"}}},
               {"_blockColors", layout.colors},
               {"_maxBlockCount", layout.capacity},
               {"_initialBlockCount", layout.initial},
               {"_spacing", kSpacing}}}},
            {"children",
             {{{"name", "Lane"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", 1}}}}}, {{"name", "Holder"}}}}};
}

// Pieces given in the layout are used as they are, and the voxel count is then ignored. Without
// them a plain stack of cubes is made.
json ModelNode(const std::string& level, const BoardSpec& layout) {
    json cubes = layout.modelPieces.is_null() ? json::array() : layout.modelPieces;
    // The null test is part of the loop condition, so the loop does not run at all when pieces
    // were given. As an example, cube 5 gets x 0.3 x 1 and y 0.3 x 1, the second place of the
    // second layer.
    for (int k = 0; layout.modelPieces.is_null() && k < layout.voxels; ++k) {
        // Four to a layer, so later cubes stand higher and equal heights come in tree order.
        cubes.push_back(
            {{"name", "V" + std::to_string(k)},
             {"position", {0.3f * static_cast<float>(k % 4), 0.3f * static_cast<float>(k / 4), 0}},
             {"scale", {0.3f, 0.3f, 0.3f}},
             {"components", {{{"type", "MeshRenderer"}}}}});
    }
    return {{"name", "Model"},
            {"position", {0, 6, 14}},
            {"components",
             {{{"type", "VoxelModel"}, {"_meshHolder", level + "/Model/Mesh"}, {"_fallingSpeed", 30}}}},
            {"children", {{{"name", "Mesh"}, {"children", cubes}}}}};
}

// The scene is fixed text apart from the level controller, whose fields differ from test to test
// and are put together in code.
json MainScene(const std::vector<std::string>& levelDataFiles, const json& levelControllerFields) {
    json levelController = {{"type", "LevelController"}, {"levels", levelDataFiles}};
    // The extra fields are applied last, so they add to the defaults above or replace them.
    for (const auto& [key, value] : levelControllerFields.items()) levelController[key] = value;
    // Components find each other by path, such as "Canvas/InGame/AddBlock". The undo and hint
    // buttons are also looked up by path in UndoButton and HintButton, so moving them here breaks
    // those methods.
    json scene = json::parse(R"({"name": "main", "objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
      {"name": "Camera1", "position": [0, 20, 1.5], "rotation": [90, 0, 0], "components": [{"type": "VirtualCamera"}]},
      {"name": "Camera2", "position": [0, 8, 4], "rotation": [20, 0, 0], "components": [{"type": "VirtualCamera"}]},
      {"name": "GameController", "components": [{"type": "GameController"}]},
      {"name": "CameraController", "components": [{"type": "CameraController",
        "virtualCameras": [{"status": 0, "camera": "Camera1"}, {"status": 1, "camera": "Camera2"}]}]},
      {"name": "HapticFeedbackController", "components": [{"type": "HapticFeedbackController",
        "minimumDurationBetweenHaptics": 0}]},
      {"name": "Tutorial", "components": [{"type": "Tutorial", "_hand": "Canvas/Hand", "_duration": 1,
        "_scaleFactor": 0.8}]},
      {"name": "InputController", "components": [{"type": "InputController"}]},
      {"name": "PreferencesController", "components": [{"type": "PreferencesController"}]},
      {"name": "UpgradeController", "components": [{"type": "UpgradeController"}]},
      {"name": "FreeUndo", "components": [{"type": "FreeUndoUpgrade", "Tiers": [{"Price": 0, "Value": 0},
        {"Price": 10, "Value": 1}, {"Price": 20, "Value": 2}]}]},
      {"name": "Assist", "components": [{"type": "AssistController", "_undoButton": "Canvas/InGame/Undo",
        "_hintButton": "Canvas/InGame/Hint", "prices": "prices.json"}]},
      {"name": "StarController", "components": [{"type": "StarController"}]},
      {"name": "Announcer", "components": [{"type": "Announcer"}]},
      {"name": "Storage", "components": [{"type": "Storage", "confetti": "Confetti"}]},
      {"name": "Confetti", "enabled": false, "components": [{"type": "ParticleSystem"}]},
      {"name": "UIController", "components": [{"type": "UIController", "inGameUIObjects": "Canvas/InGame",
        "levelEndUIObjects": "Canvas/LevelEnd", "winScreen": "Canvas/LevelEnd/Win", "loseScreen": "Canvas/LevelEnd/Lose",
        "AddBlockButton": "Canvas/InGame/AddBlock"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [540, 1170]}], "children": [
        {"name": "InGame", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}], "children": [
          {"name": "AddBlock", "components": [{"type": "RectTransform", "anchoredPosition": [0, -480],
            "sizeDelta": [160, 100]}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "Undo", "components": [{"type": "RectTransform", "anchoredPosition": [200, -480],
            "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "Hint", "components": [{"type": "RectTransform", "anchoredPosition": [200, -360],
            "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]}]},
        {"name": "LevelEnd", "enabled": false, "components": [{"type": "RectTransform"}], "children": [
          {"name": "Win", "components": [{"type": "RectTransform"}]},
          {"name": "Lose", "components": [{"type": "RectTransform"}]}]},
        {"name": "Hand", "enabled": false, "components": [{"type": "RectTransform"}, {"type": "Image",
          "raycastTarget": false}]}]}]})");
    scene["objects"].push_back({{"name", "LevelController"}, {"components", {levelController}}});
    return scene;
}

}  // namespace

// The types have to be registered before any document is loaded, because the JSON names components
// by type. The folder is created and set as the data path before the first file is written and
// read by its short name.
BoardFixture::BoardFixture() {
    // What the board's scene is made of, without the parts of the game it never touches.
    engine::RegisterEngineComponents();
    engine::RegisterCameraComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    game::RegisterCoreComponents();
    game::RegisterLevelsComponents();
    game::RegisterPuzzleComponents();
    game::RegisterFeedbackComponents();
    game::RegisterGameUiComponents();
    game::RegisterInputComponents();
    documents = dataDir() / "documents";
    // Opening a file for writing does not create missing folders, so this comes before
    // WriteDocument.
    std::filesystem::create_directories(documents);
    engine::Application::SetDataPath(documents);
    WriteDocument("block.json", BlockPrefab());
    // The prices come from the fixture's constants, so tests can calculate with the same numbers
    // that the game reads.
    WriteDocument("prices.json", {{"undoPrice", kUndoPrice}, {"hintPrice", kHintPrice}});
    // The game's own texts, so what the board says reads as in the game.
    std::filesystem::copy(AssetsDir() / "texts", documents / "texts", std::filesystem::copy_options::recursive);
    // No device is driven. Tests read the recorded events through TakeHaptics.
    engine::Haptics::SetBackend(nullptr);
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the method returns. An existing file of that name is replaced, which tests use to rewrite a
// level.
void BoardFixture::WriteDocument(const std::string& path, const nlohmann::json& document) const {
    std::ofstream(documents / path) << document.dump(2);
}

void BoardFixture::WriteLevel(const std::string& name, const BoardSpec& layout, bool isTutorialLevel) {
    json slots = json::array();
    // The row is centered on x 0. Three slots span 2 x 1.4 = 2.8 and stand at -1.4, 0 and 1.4.
    const float width = static_cast<float>(layout.slots.size() - 1) * kSlotGap;
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        slots.push_back(SlotNode(name, static_cast<int>(i), static_cast<float>(i) * kSlotGap - width * 0.5f,
                                 layout.slots[i]));
    }
    // The root carries the level's name, and the paths inside begin with it. The board and the
    // model are siblings, so the slot controller reaches the model through the root.
    json level = {{"name", name},
                  {"components", {{{"type", "LevelObject"}}}},
                  {"children",
                   {{{"name", "Board"},
                     {"components",
                      {{{"type", "SlotController"},
                        {"_voxelModel", name + "/Model"},
                        {"_mesh", name + "/Board"},
                        {"_blockCount", layout.blockCount},
                        {"_voxelMultiplier", layout.voxelMultiplier}}}},
                     {"children", slots}},
                    ModelNode(name, layout)}}};
    // The ghost is optional and comes after the model it refers to.
    if (layout.ghost) {
        level["children"].push_back(
            {{"name", "Ghost"}, {"components", {{{"type", "ModelGhost"}, {"_model", name + "/Model"}}}}});
    }
    // Two files belong to a level: the template, and a data document that points to it. Callers
    // pass the second, named with "-data.json", to StartScene.
    WriteDocument(name + ".json", level);
    WriteDocument(name + "-data.json", {{"levelName", name},
                                        {"levelObject", {{"prefab", name + ".json"}}},
                                        {"isTutorialLevel", isTutorialLevel}});
}

void BoardFixture::StartScene(const std::vector<std::string>& levelDataFiles,
                              const nlohmann::json& levelControllerFields) {
    // A failed assertion returns from this method only, so the calling test goes on without a
    // scene. This is also why the method returns void.
    ASSERT_TRUE(engine::SceneDocument::LoadInto(
        engine->activeScene(), MainScene(levelDataFiles, levelControllerFields), "main.json"));
    // The controller exists only after the scene is loaded, and the flag has to be set before the
    // first frame for the start of the scene to see it.
    if (tutorialSeen) game::GameController::Instance()->GetGameData().HasTutorialShown = true;
    // The first frame builds the level, the second starts its slots, which deal.
    Step(2);
}

// The haptics of the start and the deal are thrown away, so a test sees those of its own actions.
void BoardFixture::StartBoard(const BoardSpec& layout) {
    WriteLevel("Level", layout);
    StartScene({"Level-data.json"});
    TakeHaptics();
}

game::LevelController& BoardFixture::Levels() const {
    return *game::LevelController::Instance();
}

// Looks the controller up anew on each call, because a level change replaces the object. A
// reference kept across such a change would point to a destroyed one. Without a level it throws,
// which gives a readable failure instead of a null access.
game::SlotController& BoardFixture::Controller() const {
    engine::SceneObject* level = Levels().CurrentLevelObject();
    auto* controller = level ? level->FindInChildren<game::SlotController>() : nullptr;
    if (!controller) throw std::runtime_error("no level is built");
    return *controller;
}

// The bounds check throws for an index past the end. A negative index turns into a huge unsigned
// number and throws as well.
game::Slot& BoardFixture::SlotAt(int index) const {
    return *Controller().Slots().at(static_cast<std::size_t>(index));
}

game::VoxelModel& BoardFixture::Model() const {
    return *Controller().VoxelModel();
}

// Splits the path at the first slash: "Canvas/InGame/Undo" gives the root "Canvas" and the rest
// "InGame/Undo", which is searched below it. A path without a slash is the root itself. If several
// roots share the name, the search goes on to the next when the rest is not found under one.
engine::SceneObject& BoardFixture::Object(const std::string& path) const {
    const std::string root = path.substr(0, path.find('/'));
    for (engine::SceneObject* object : engine->activeScene().rootObjects()) {
        if (object->name() != root) continue;
        if (root == path) return *object;
        if (engine::Transform* found = object->transform().Find(path.substr(root.size() + 1)))
            return found->sceneObject();
    }
    throw std::runtime_error("no object at " + path);
}

// Colors are returned as text in the order of the slot's blocks, so a failed comparison prints
// something readable.
std::vector<std::string> BoardFixture::ColorsOf(int index) const {
    std::vector<std::string> colors;
    for (const game::Block* block : SlotAt(index).Blocks())
        colors.push_back(engine::FormatColor(block->Color()));
    return colors;
}

// Aims at the middle of the lane, the same point as the collider's center in SlotNode: for 4
// places that is z 1.5 and half a unit up. The offset is added in world axes, which fits because
// slots are not rotated. The main camera turns the point into a screen position, so the tap takes
// the path of a real one.
void BoardFixture::TapSlot(int index) {
    const game::Slot& slot = SlotAt(index);
    const float length = static_cast<float>(slot.MaxBlockCount()) * kSpacing;
    const engine::Vector3 middle =
        slot.transform().position() + engine::Vector3(0, 0.5f, (length - kSpacing) * 0.5f);
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(middle);
    // The tap is only queued here and takes effect in the frames that follow.
    QueueTap({screen.x, screen.y});
    Step(2);
}

void BoardFixture::ClickAddBlock() {
    Click(*game::UIController::Instance()->AddBlockButton.Get());
}

// Taps the center of the button on the screen instead of calling its handler, so the click has to
// find its way through the UI like a player's.
void BoardFixture::Click(const engine::Button& button) {
    QueueTap(button.Find<engine::RectTransform>()->screenRect().center());
    Step(2);
}

engine::Button& BoardFixture::UndoButton() const {
    return *Object("Canvas/InGame/Undo").Find<engine::Button>();
}

engine::Button& BoardFixture::HintButton() const {
    return *Object("Canvas/InGame/Hint").Find<engine::Button>();
}

// Returns the presets played since the last call and empties the record. Events of other kinds are
// left out of the result but cleared too, so a second call right after gives an empty list.
std::vector<engine::HapticPreset> BoardFixture::TakeHaptics() {
    std::vector<engine::HapticPreset> presets;
    for (const engine::HapticEvent& e : engine::Haptics::Recorded()) {
        if (e.kind == engine::HapticEventKind::Preset) presets.push_back(e.preset);
    }
    engine::Haptics::ClearRecorded();
    return presets;
}

}  // namespace board_tests
