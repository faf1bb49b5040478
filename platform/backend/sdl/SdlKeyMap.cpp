/*
 * Maps SDL key codes to the engine's keys: letters and digits by offset, the rest through a
 * switch. Keypad and main-row twins end in the same engine key.
 */
#include "platform/backend/sdl/SdlKeyMap.h"

namespace engine {

std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key) {
    // SDL's letter codes run in ASCII order, so SDLK_c is 2 past SDLK_a and becomes KeyCode::A +
    // 2. KeyCode's letters must stay consecutive, and its digits too.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_BACKQUOTE:
            return KeyCode::Backquote;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
        // Plus shares the key of the equals sign, so zooming or adding works the same from either.
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            return KeyCode::Equal;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return KeyCode::Period;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_LEFT:
            return KeyCode::ArrowLeft;
        case SDLK_RIGHT:
            return KeyCode::ArrowRight;
        case SDLK_UP:
            return KeyCode::ArrowUp;
        case SDLK_DOWN:
            return KeyCode::ArrowDown;
        default:
            // An empty result tells the caller to ignore the key.
            return std::nullopt;
    }
}

}  // namespace engine
