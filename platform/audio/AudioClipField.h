/*
 * Lets documents load, save and clone clip fields. Reading goes through AudioClips, so fields that
 * name the same file share one clip while it is alive.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/FieldTraits.h"

namespace engine {

// A clip field in a document is the sound's file inside the data folder, or null.
template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<const AudioClip>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Fail("expected the file of a sound or null");
        }
        WavReadResult result = AudioClips::Read(j.get<std::string>());
        if (!result.clip) {
            ctx.Fail(result.error);
        }
        out = std::move(result.clip);
    }
    // Saves only the name, which for a clip loaded through AudioClips is the path it was first
    // read by.
    static nlohmann::json Write(const std::shared_ptr<const AudioClip>& clip) {
        return clip ? nlohmann::json(clip->Name()) : nlohmann::json(nullptr);
    }
    static void Copy(std::shared_ptr<const AudioClip>& dst, const std::shared_ptr<const AudioClip>& src,
                     const CloneContext&) {
        // Clones share the clip, which is fine because it is const.
        dst = src;
    }
};

}  // namespace engine
