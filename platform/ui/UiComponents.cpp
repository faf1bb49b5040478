/*
 * Registers the UI component types with the shared ComponentRegistry, each under a string that
 * matches its class name.
 */
#include "platform/ui/UiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SidewaysRect.h"
#include "platform/ui/Text.h"

namespace engine {

void RegisterUiComponents() {
    auto& registry = ComponentRegistry::Get();
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<SidewaysRect>("SidewaysRect");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    // The string and the member pointer are separate: the compiler checks the pointer, but a
    // renamed method keeps its old registered name until the string is changed as well.
    registry.Register<Button>("Button").Method("SetInteractable", &Button::SetInteractable);
    registry.Register<InputField>("InputField")
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    registry.Register<FloatingJoystick>("FloatingJoystick");
}

}  // namespace engine
