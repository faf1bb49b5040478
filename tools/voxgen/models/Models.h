/*
 * Offers one builder per figure, each taking no arguments and returning an engine::VoxModel by
 * value, so the caller owns the result.
 */
#pragma once

#include "platform/vox/VoxModel.h"

namespace voxgen {

engine::VoxModel MakeMushroom();
engine::VoxModel MakeIceCream();
engine::VoxModel MakeMug();
engine::VoxModel MakeTree();
engine::VoxModel MakeFish();
engine::VoxModel MakeDuck();
engine::VoxModel MakeHouse();
engine::VoxModel MakeCar();
engine::VoxModel MakeCat();
engine::VoxModel MakeRocket();
engine::VoxModel MakeLighthouse();
engine::VoxModel MakeCastleTower();

}  // namespace voxgen
