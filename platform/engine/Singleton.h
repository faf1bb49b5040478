#pragma once

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

namespace engine {

// Base of the controllers a scene holds once. The first one created becomes the class-wide instance; a
// duplicate removes its whole object at the end of the frame. A destroyed instance reads as empty.
template <class T>
class Singleton : public Component {
public:
    // The instance, searching the scene when none is held (may be nullptr).
    static T* Instance() {
        if (!instance()) {
            Engine* e = Engine::Current();
            instance() = ComponentHandle<T>(e ? e->activeScene().template FindComponentOfType<T>() : nullptr);
        }
        return instance().Get();
    }

    // The instance held now; none is reported. Never searches.
    static T* Request() {
        if (!instance()) {
            Debug::LogError("There is no instance of " + SimpleTypeNameOf<T>() + " in the scene");
            Debug::Break();
        }
        return instance().Get();
    }

    // The instance, a new object carrying a T when none is held. Never nullptr.
    static T* ForceRequest() {
        if (!instance()) {
            SceneObject& object = SceneObject::Create(SimpleTypeNameOf<T>());
            instance() = ComponentHandle<T>(&object.AddComponent<T>());
        }
        return instance().Get();
    }

    void OnCreate() override {
        if (!instance()) {
            instance() = ComponentHandle<T>(static_cast<T*>(this));
        } else if (instance().Get() != static_cast<T*>(this)) {
            Destroy(sceneObject());
        }
    }

private:
    // The class-wide holder; a destroyed instance reads as empty.
    static ComponentHandle<T>& instance() {
        static ComponentHandle<T> held;
        return held;
    }
};

}  // namespace engine
