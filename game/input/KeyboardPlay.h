#pragma once

#include <optional>

#include "platform/engine/Handles.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Singleton.h"

namespace game {

// Play without a pointer: the digit keys tap slots 1 to 10 in board order, the arrows move a focus ring
// over the slots and Enter or Space taps the slot under it, Escape puts a lifted run down, B (or the =/+
// key) adds blocks, H asks for a hint and Z undoes. Every key goes through PlayerCommands, so it does
// what the same tap would; one key acts per frame, so keys pressed together never make two moves. The
// ring shows once a key has been used and hides again at the next touch. While a text field is being
// edited, the keys are the field's.
class KeyboardPlay : public engine::Singleton<KeyboardPlay> {
public:
    template <class V>
    void Fields(V& v) {
        v("_focusRing", _focusRing);
        v("_ringMargin", _ringMargin);
    }

    void OnUpdate() override;

    // The slot under the focus ring, in board order; nothing while the ring is not shown.
    std::optional<int> Focus() const;

private:
    enum class Command { Slot, Left, Right, Up, Down, Tap, PutDown, AddBlocks, Hint, Undo };
    struct Binding {
        engine::KeyCode key;
        Command command;
        int slot = 0;
    };

    static std::optional<Binding> KeyOfThisFrame();
    void Run(const Binding& binding);
    void MoveFocus(Command arrow);
    void Tap(bool ringWasShown);
    void PutDown();
    void PlaceRing();

    engine::ObjectHandle _focusRing;
    // World units of ring around the slot's tap area on each side.
    float _ringMargin = 0.12f;

    bool _keysUsed = false;
    int _focus = 0;
};

}  // namespace game
