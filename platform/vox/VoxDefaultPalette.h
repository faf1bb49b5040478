#pragma once

#include <array>

#include "platform/vox/VoxModel.h"

namespace engine {

// The palette the format prescribes for files without an RGBA chunk, indexed by colour index.
std::array<VoxColor, 256> VoxDefaultPalette();

}  // namespace engine
