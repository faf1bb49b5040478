#pragma once

#include "platform/render/MeshData.h"
#include "platform/render/MeshKind.h"

namespace engine {

// The geometry of a built-in mesh, built once on first use.
const MeshData& BuiltInMesh(MeshKind kind);

}  // namespace engine
