#pragma once

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "game/core/GameController.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveLoadController.h"
#include "platform/engine/SceneObject.h"

namespace game {

// A headless engine whose persistent folder holds the save file under test.
class CoreFixture : public testing_support::EngineFixture {
protected:
    std::filesystem::path SavePath() const { return SaveLoadController::SavePath(); }
    bool SaveExists() const { return std::filesystem::exists(SavePath()); }
    GameData ReadSave() const { return SaveFile::Read(SavePath()); }
    void WriteSave(const GameData& data) const { SaveFile::Write(SavePath(), data); }

    // A game controller with the given settings, which its creation step already sees.
    GameController& AddGameController(bool autoStart = false, bool autoSave = true,
                                      bool clearDataForOldVersions = false) {
        engine::SceneObject& object = engine::SceneObject::Create("Game");
        object.SetEnabled(false);
        GameController& controller = object.AddComponent<GameController>();
        controller.autoStart = autoStart;
        controller.autoSave = autoSave;
        controller.clearDataForOldVersions = clearDataForOldVersions;
        object.SetEnabled(true);
        return controller;
    }

    int Errors(const std::string& text) const { return CountLog(text, engine::LogType::Error); }
};

}  // namespace game
