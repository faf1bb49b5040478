/*
 * Opens a rumble device at construction and plays requests on it. A pattern goes into the
 * schedule, and PlayDue sends its due pulses to Rumble, at once for time 0 and from Update after
 * that. A non-null _haptic also means that this object holds the SDL haptic subsystem, so both are
 * released together.
 */
#include "platform/haptics/SdlHapticBackend.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

// Returns the first device that passes all three checks, left open for the caller to close; a
// device that opens but fails a later check is closed here.
SDL_Haptic* OpenFirstRumble() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            return haptic;
        }
        if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
    return nullptr;
}

}  // namespace

SdlHapticBackend::SdlHapticBackend() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Debug::Log(std::string("Haptics are off: SDL haptics could not start (") + SDL_GetError() + ").");
        return;
    }
    _haptic = OpenFirstRumble();
    if (_haptic) {
        Debug::Log(std::string("Haptics play on ") + SDL_HapticName(SDL_HapticIndex(_haptic)) + ".");
    } else {
        Debug::Log("Haptics are off: no device that can rumble.");
        // Gives the subsystem back at once, because the destructor does so only when there is a
        // device.
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

SdlHapticBackend::~SdlHapticBackend() {
    if (_haptic) {
        SDL_HapticClose(_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlHapticBackend::PlayPattern(HapticPreset, std::span<const HapticPulse> pulses) {
    if (!_haptic) {
        return;
    }
    _schedule.Start(pulses);
    PlayDue(0.0f);
}

void SdlHapticBackend::PlayConstant(float intensity, float, float duration) {
    if (!_haptic) {
        return;
    }
    // Pulses still pending from a pattern would otherwise cut into this rumble in a later Update.
    _schedule.Clear();
    Rumble(intensity, duration);
}

void SdlHapticBackend::Stop() {
    if (!_haptic) {
        return;
    }
    _schedule.Clear();
    SDL_HapticRumbleStop(_haptic);
}

void SdlHapticBackend::Update(float deltaSeconds) {
    if (_haptic && !_schedule.IsEmpty()) {
        PlayDue(deltaSeconds);
    }
}

void SdlHapticBackend::PlayDue(float deltaSeconds) {
    // Pulses that fell due in the same frame play as one; the last one wins.
    for (const HapticPulse& pulse : _schedule.Advance(deltaSeconds)) {
        Rumble(pulse.intensity, pulse.duration);
    }
}

void SdlHapticBackend::Rumble(float intensity, float duration) {
    // SDL takes whole milliseconds: 0.25 seconds becomes 250.
    const auto milliseconds = static_cast<Uint32>(std::lround(duration * 1000.0f));
    if (SDL_HapticRumblePlay(_haptic, intensity, milliseconds) != 0) {
        Debug::LogWarning(std::string("Rumble failed: ") + SDL_GetError());
    }
}

}  // namespace engine
