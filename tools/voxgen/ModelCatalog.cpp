/*
 * Pairs each model's file name with the function that sculpts it, so a caller can walk the list
 * and build models one by one.
 */
#include "tools/voxgen/ModelCatalog.h"

#include "tools/voxgen/models/Models.h"

namespace voxgen {

std::span<const ModelRecipe> ModelRecipes() {
    // Static because the returned span only points at this array. The rows hold function pointers,
    // so listing them builds no model.
    static constexpr ModelRecipe kRecipes[] = {
        {"mushroom", MakeMushroom},
        {"mug", MakeMug},
        {"ice_cream", MakeIceCream},
        {"tree", MakeTree},
        {"sunflower", MakeSunflower},
        {"fish", MakeFish},
        {"cactus", MakeCactus},
        {"sailboat", MakeSailboat},
        {"duck", MakeDuck},
        {"frog", MakeFrog},
        {"pig", MakePig},
        {"penguin", MakePenguin},
        {"strawberry", MakeStrawberry},
        {"donut", MakeDonut},
        {"house", MakeHouse},
        {"cat", MakeCat},
        {"car", MakeCar},
        {"cake", MakeCake},
        {"rocket", MakeRocket},
        {"balloon", MakeBalloon},
        {"burger", MakeBurger},
        {"lighthouse", MakeLighthouse},
        {"bus", MakeBus},
        {"castle_tower", MakeCastleTower},
    };
    // The span takes its length from the array, so a new row needs no count changed.
    return kRecipes;
}

}  // namespace voxgen
