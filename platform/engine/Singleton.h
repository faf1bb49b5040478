#pragma once

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

namespace engine {

// Base of the controllers a scene holds once. The first one created keeps the class-wide slot; a
// duplicate removes its whole object at the end of the frame. A destroyed instance reads as empty.
template <class T>
class Singleton : public Component {
public:
    // The instance, searching the scene when the slot is empty (may be nullptr).
    static T* Instance() {
        if (!Slot()) {
            Engine* e = Engine::Current();
            Slot() = ComponentHandle<T>(e ? e->activeScene().template FindObjectOfType<T>() : nullptr);
        }
        return Slot().Get();
    }

    // The slot as it is; an empty one is reported. Never searches.
    static T* Request() {
        if (!Slot()) {
            Debug::LogError("There is no instance of " + SimpleTypeNameOf<T>() + " in the scene");
            Debug::Break();
        }
        return Slot().Get();
    }

    // The slot, filled with a new object carrying a T when empty. Never nullptr.
    static T* ForceRequest() {
        if (!Slot()) {
            SceneObject& object = SceneObject::Create(SimpleTypeNameOf<T>());
            Slot() = ComponentHandle<T>(&object.AddComponent<T>());
        }
        return Slot().Get();
    }

    void OnCreate() override {
        if (!Slot()) {
            Slot() = ComponentHandle<T>(static_cast<T*>(this));
        } else if (Slot().Get() != static_cast<T*>(this)) {
            Destroy(sceneObject());
        }
    }

private:
    static ComponentHandle<T>& Slot() {
        static ComponentHandle<T> slot;
        return slot;
    }
};

}  // namespace engine
