/*
 * Turns loader exceptions and broken rules into lists of fault lines, where an empty list means
 * the document passed. CheckLevelOrder walks the order and hands each file name to CheckLevel,
 * which joins the game's own validator faults with checks of the board, the reward model, the
 * clears and the palette. The numbers behind those checks come from one ReadLevelFacts call. A
 * check ends early where what follows would need the missing part. CheckScene works on the current
 * engine, so a session has to be alive before it is called.
 */
#include "tools/levels/LevelCheck.h"

#include "game/core/MoneyPerLevel.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelValidator.h"
#include "game/puzzle/SlotController.h"
#include "game/ui/AssistPrices.h"
#include "game/puzzle/VoxelModel.h"
#include "game/puzzle/VoxelModelImporter.h"
#include "platform/engine/Assets.h"
#include "platform/engine/DocumentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneDocument.h"
#include "platform/engine/SceneObject.h"
#include "platform/vox/VoxReader.h"
#include "tools/levels/LevelFacts.h"
#include "tools/levels/PaletteCheck.h"

namespace levels {
namespace {

// A data document, or nothing and the loader's error naming the file, the object and the field.
template <class T>
std::shared_ptr<T> LoadData(const std::string& path, std::string& error) {
    // The type id and the field loader passed here both belong to T, which is what makes the cast
    // of the result valid. Only a DocumentError becomes text; another exception passes through to
    // the caller.
    try {
        return std::static_pointer_cast<T>(engine::Assets::LoadDataOrThrow(
            path, typeid(T), &engine::FieldTraits<engine::AssetRef<T>>::Load, {}));
    } catch (const engine::DocumentError& e) {
        error = e.what();
        return nullptr;
    }
}

// The model files of the reward model: each must read and hold voxels.
void CheckModel(const game::VoxelModel& model, const std::string& name, std::vector<std::string>& faults) {
    const auto importers = model.sceneObject().FindAllInChildren<game::VoxelModelImporter>(true);
    if (importers.empty())
        faults.push_back(name + ": the reward model imports no .vox file (no VoxelModelImporter)");
    for (const game::VoxelModelImporter* importer : importers) {
        // A failure can arrive as an exception or as a result without a model. The catch copies
        // its text into the same result, so one branch below reports both, and the loop goes on to
        // the next importer.
        engine::VoxReadResult read;
        try {
            read = engine::VoxReader::ReadFile(engine::Assets::Resolve(importer->file));
        } catch (const engine::DocumentError& e) {
            read.error = e.what();
        }
        if (!read.model) {
            faults.push_back(name + ": model \"" + importer->file + "\" cannot be read: " + read.error);
        } else if (read.model->voxels.empty()) {
            faults.push_back(name + ": model \"" + importer->file + "\" has no voxels");
        }
    }
}

// A model without voxels is left alone here, as CheckLevel and CheckModel already name the cause.
// With 1000 voxels, 10 voxels a block and 10 blocks a clear, the model takes 10 clears and passes;
// at 5 voxels a block it takes 20 and is reported. A capacity of 0 leaves clearsToWin at 0, which
// is below the minimum and so reported too.
void CheckClears(const LevelFacts& facts, const std::string& name, std::vector<std::string>& faults) {
    // _voxelMultiplier is at least 1, as its range is checked when the level is read.
    if (facts.voxels == 0) return;
    if (facts.clearsToWin < LevelCheck::kMinClears || facts.clearsToWin > LevelCheck::kMaxClears) {
        faults.push_back(name + ": the model's " + std::to_string(facts.voxels) + " voxels take " +
                         std::to_string(facts.clearsToWin) + " clears at " +
                         std::to_string(facts.voxelMultiplier) + " voxels a block and " +
                         std::to_string(facts.capacity) + " blocks a clear; a level takes " +
                         std::to_string(LevelCheck::kMinClears) + " to " +
                         std::to_string(LevelCheck::kMaxClears) + " (tune _voxelMultiplier)");
    }
}

}  // namespace

// Gathers as many faults as the level allows in one pass. A level that does not load yields the
// loader's error alone, and one without a template object yields only the validator's list,
// because the later checks all read the template.
std::vector<std::string> LevelCheck::CheckLevel(const std::string& path) {
    std::string error;
    const std::shared_ptr<game::LevelData> data = LoadData<game::LevelData>(path, error);
    if (!data) return {error};
    const engine::AssetRef<game::LevelData> level{path, data};
    std::vector<std::string> faults = game::LevelValidator::FindFaults(level);
    const game::LevelObject* root = data->levelObject.Get();
    if (!root) return faults;
    const std::string name = game::LevelValidator::Describe(level);
    // Has to follow the root check to be of use: without a template the facts would all stay 0 and
    // the slot rule would add a second, misleading fault.
    const LevelFacts facts = ReadLevelFacts(*data);
    if (facts.slots < 2)
        faults.push_back(name + ": the board has " + std::to_string(facts.slots) +
                         " slots; a move needs two");
    const auto* controller = root->sceneObject().FindInChildren<game::SlotController>(true);
    if (!controller) {
        faults.push_back(name + ": the template has no SlotController");
        // Leaves before the model, clears and palette checks, so those faults show up only once
        // the template has a controller.
        return faults;
    }
    if (const game::VoxelModel* model = controller->VoxelModel()) {
        CheckModel(*model, name, faults);
    } else {
        faults.push_back(name + ": the SlotController has no reward model (_voxelModel)");
    }
    CheckClears(facts, name, faults);
    const std::vector<std::string> palette = PaletteCheck::FindFaults(name, facts.palette);
    faults.insert(faults.end(), palette.begin(), palette.end());
    return faults;
}

// Reads the order as plain JSON instead of as typed data, so a wrong entry gets a line of its own
// and the remaining entries are still checked. Faults of the levels come in list order, and a file
// listed twice is checked and reported twice.
std::vector<std::string> LevelCheck::CheckLevelOrder(const std::string& path) {
    nlohmann::json order;
    try {
        order = engine::Assets::ReadDocument(path);
    } catch (const engine::DocumentError& e) {
        return {e.what()};
    }
    // On a document that is not an object, find also gives end(), so a bare array or number ends
    // in the same fault as a missing key.
    const auto list = order.find("levelOrder");
    if (list == order.end() || !list->is_array())
        return {path + ": \"levelOrder\" is not a list of level files"};
    if (list->empty()) return {path + ": the order lists no level"};
    std::vector<std::string> faults;
    // A file that fails to load could be the one playable level, so a single failed load holds
    // back the fault about tutorials. Two tutorials give that fault, a tutorial and an unreadable
    // file give only the load error, and a tutorial with an ordinary level gives neither.
    bool allRead = true;
    bool playable = false;
    for (const auto& entry : *list) {
        if (!entry.is_string()) {
            faults.push_back(path + ": " + entry.dump() + " in \"levelOrder\" is not a file name");
            continue;
        }
        const std::string file = entry.get<std::string>();
        const std::vector<std::string> found = CheckLevel(file);
        faults.insert(faults.end(), found.begin(), found.end());
        // CheckLevel has already reported a failed load of this file, so the second error text is
        // dropped.
        std::string ignored;
        const auto data = LoadData<game::LevelData>(file, ignored);
        allRead = allRead && data;
        playable = playable || (data && !data->isTutorialLevel);
    }
    // Past its end the game replays the list without its tutorial levels.
    if (allRead && !playable)
        faults.push_back(path + ": every level is a tutorial level, so nothing is left to replay");
    return faults;
}

std::vector<std::string> LevelCheck::CheckMoneyTable(const std::string& path) {
    // Its ranges (no negative pay, at least one entry) are checked as it is read.
    std::string error;
    if (!LoadData<game::MoneyPerLevel>(path, error)) return {error};
    return {};
}

// The load is the whole check: the result holds the loader's single error or nothing, and the
// loaded prices are not used.
std::vector<std::string> LevelCheck::CheckAssistPrices(const std::string& path) {
    std::string error;
    if (!LoadData<game::AssistPrices>(path, error)) return {error};
    return {};
}

// Builds for real, into the active scene of the current engine, so the call changes that scene.
// The first error ends the build, which means at most one line comes back.
std::vector<std::string> LevelCheck::CheckScene(const std::string& path) {
    try {
        engine::SceneDocument::BuildScene(engine::Engine::Current()->activeScene(),
                                          engine::Assets::ReadDocument(path), path);
    } catch (const engine::DocumentError& e) {
        return {e.what()};
    }
    return {};
}

}  // namespace levels
