#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/GameComponents.h"
#include "game/levels/LevelData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

// A data folder of the shipped documents plus the one under test, so references to real prefabs resolve.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        game::RegisterGameComponents();
        auto path = std::filesystem::temp_directory_path() / ("document-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::copy(VOXELSORT_ASSETS_DIR, path,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::Application::SetDataPath(path);
        engine::Application::SetPersistentDataPath(path / "save");
        engine::Application::AddLogListener([](const std::string&, const std::string&, engine::LogType) {});
        return path;
    }();
    return folder;
}

}  // namespace

// Any bytes as a scene and as a level document: built, or refused with one logged error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder();
    std::ofstream(folder / "fuzz.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    // A fresh engine each time, so nothing cached from an earlier input hides this one.
    engine::Engine engine(engine::EngineConfig{1});
    // As the game opens a scene: read, checked before the old scene goes, then built.
    engine.sceneManager().SetBuildList({"fuzz.json"});
    engine.sceneManager().LoadScene(0);
    engine::Assets::LoadData<game::LevelData>("fuzz.json");
    return 0;
}
