#include "platform/audio/AudioClips.h"

#include <unordered_map>

#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DocumentError.h"

namespace engine {
namespace {

// Weak, so a sound nobody plays any more is let go; keyed by the full path since the data folder may move.
std::unordered_map<std::string, std::weak_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache;
    return cache;
}

}  // namespace

WavReadResult AudioClips::Read(const std::string& path) {
    std::filesystem::path file;
    try {
        file = Assets::Resolve(path);
    } catch (const DocumentError& error) {
        return {nullptr, error.what()};
    }
    std::weak_ptr<const AudioClip>& cached = Cache()[file.string()];
    if (auto clip = cached.lock()) {
        return {std::move(clip), {}};
    }
    WavReadResult result = WavReader::ReadFile(file, path);
    cached = result.clip;
    return result;
}

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    WavReadResult result = Read(path);
    if (!result.clip) {
        Debug::LogError(result.error);
    }
    return std::move(result.clip);
}

}  // namespace engine
