#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/KeyCode.h"

namespace engine {

// The engine's key for a browser key event's `code` ("KeyR", "Digit1", "Space", "ArrowLeft"...), the
// key's place on the keyboard whatever the layout; nothing for keys the game never reads.
std::optional<KeyCode> KeyCodeFromDom(std::string_view code);

}  // namespace engine
