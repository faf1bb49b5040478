#include "tools/voxgen/ModelCatalog.h"

#include "tools/voxgen/models/Models.h"

namespace voxgen {

std::span<const ModelRecipe> ModelRecipes() {
    static constexpr ModelRecipe kRecipes[] = {
        {"mushroom", MakeMushroom},
        {"mug", MakeMug},
        {"ice_cream", MakeIceCream},
        {"tree", MakeTree},
        {"fish", MakeFish},
        {"duck", MakeDuck},
        {"house", MakeHouse},
        {"cat", MakeCat},
        {"car", MakeCar},
        {"rocket", MakeRocket},
        {"lighthouse", MakeLighthouse},
        {"castle_tower", MakeCastleTower},
        {"penguin", MakePenguin},
        {"pig", MakePig},
        {"frog", MakeFrog},
        {"strawberry", MakeStrawberry},
        {"donut", MakeDonut},
        {"burger", MakeBurger},
        {"cake", MakeCake},
        {"sailboat", MakeSailboat},
        {"bus", MakeBus},
        {"balloon", MakeBalloon},
        {"cactus", MakeCactus},
        {"sunflower", MakeSunflower},
    };
    return kRecipes;
}

}  // namespace voxgen
