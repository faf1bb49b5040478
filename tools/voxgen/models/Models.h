/*
 * Declares the functions that each sculpt one model and return it by value. They take no
 * arguments, as the function pointer in ModelRecipe requires, and ModelCatalog.cpp pairs them with
 * file names.
 */
#pragma once

#include "platform/vox/VoxModel.h"

namespace voxgen {

// The order here has no effect; callers see the order of the catalog's table.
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
engine::VoxModel MakePenguin();
engine::VoxModel MakePig();
engine::VoxModel MakeFrog();
engine::VoxModel MakeStrawberry();
engine::VoxModel MakeDonut();
engine::VoxModel MakeBurger();
engine::VoxModel MakeCake();
engine::VoxModel MakeSailboat();
engine::VoxModel MakeBus();
engine::VoxModel MakeBalloon();
engine::VoxModel MakeCactus();
engine::VoxModel MakeSunflower();

}  // namespace voxgen
