#pragma once

#include <SDL2/SDL_keycode.h>

#include <optional>

#include "platform/engine/KeyCode.h"

namespace engine {

// The engine's key for an SDL key, or nothing for keys the game never reads.
std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
