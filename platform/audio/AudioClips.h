#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavReader.h"

namespace engine {

// Sound files of the data folder, read once and shared while anyone holds them. A clip is named by its
// path inside the data folder, e.g. "sounds/pickup.wav". Main thread only.
class AudioClips {
public:
    // The clip, or a clear error naming the file.
    static WavReadResult Read(const std::string& path);
    // The clip, or null after logging why it cannot be used.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
};

}  // namespace engine
