#pragma once

namespace engine {

// Registers AudioSource with the component registry, so documents can hold it.
void RegisterAudioComponents();

}  // namespace engine
