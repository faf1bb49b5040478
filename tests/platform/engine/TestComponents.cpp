/*
 * Registers Holder, Counter and Peeker by name, along with Holder's two methods, so that a scene
 * document can name them.
 */
#include "TestComponents.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine_tests {

void RegisterTestComponents() {
    engine::ComponentRegistry::Get()
        .Register<Holder>("Holder")
        .Method("Poke", &Holder::Poke)
        .Method("AddPokes", &Holder::AddPokes);
    engine::ComponentRegistry::Get().Register<Counter>("Counter");
    engine::ComponentRegistry::Get().Register<Peeker>("Peeker");
}

}  // namespace engine_tests
