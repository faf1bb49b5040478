#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "game::LevelController" -> "LevelController": the simple class name of a type.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& SimpleTypeNameOf() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace engine
