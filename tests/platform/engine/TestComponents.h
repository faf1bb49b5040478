/*
 * Supplies small components that several engine tests share: one with many kinds of field, a
 * singleton that counts its creation work, and one that looks the singleton up while being
 * created. Tests that build objects from documents call RegisterTestComponents first.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handles.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Vector3.h"

namespace engine_tests {

// Small components with every kind of field, for document and copy tests.
class Holder : public engine::Component {
public:
    int count = 0;
    float speed = 1;
    std::string label;
    engine::Vector3 offset;
    engine::Color tint;
    std::vector<int> numbers;
    engine::ObjectHandle target;
    std::vector<engine::ComponentHandle<Holder>> peers;
    engine::GameEvent onPoke;
    // Left out of Fields, so it is run-time state that the field visitor does not see.
    int pokes = 0;

    void Poke() { ++pokes; }
    void AddPokes(int n) { pokes += n; }

    // The visitor gets each name with a reference to its member, so one list serves for reading
    // and writing. The names are the keys a document uses.
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("offset", offset);
        v("tint", tint);
        v("numbers", numbers);
        v("target", target);
        v("peers", peers);
        v("onPoke", onPoke);
    }
};

class Counter : public engine::Singleton<Counter> {
public:
    int createWork = 0;
    void OnCreate() override {
        // Lets the base claim the slot or dispose of a duplicate; it returns either way, so the
        // count below goes up for a duplicate too.
        Singleton::OnCreate();
        ++createWork;
    }
};

// Reads Counter::Instance() in its creation step.
class Peeker : public engine::Component {
public:
    Counter* seen = nullptr;
    void OnCreate() override { seen = Counter::Instance(); }
};

void RegisterTestComponents();

}  // namespace engine_tests
