#include "tools/voxgen/ModelCatalog.h"

#include "tools/voxgen/models/Models.h"

namespace voxgen {

std::span<const ModelRecipe> ModelRecipes() {
    static constexpr ModelRecipe kRecipes[] = {
        {"mushroom", MakeMushroom},
        {"ice_cream", MakeIceCream},
        {"mug", MakeMug},
        {"tree", MakeTree},
        {"fish", MakeFish},
        {"duck", MakeDuck},
        {"house", MakeHouse},
        {"car", MakeCar},
        {"cat", MakeCat},
        {"rocket", MakeRocket},
        {"lighthouse", MakeLighthouse},
        {"castle_tower", MakeCastleTower},
    };
    return kRecipes;
}

}  // namespace voxgen
