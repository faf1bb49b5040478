/*
 * Looks up registered component types by document name or by C++ type; the second lookup goes
 * through the name, and both return nullptr for unknown types.
 */
#include "platform/engine/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
    const auto it = _names.find(type);
    return it == _names.end() ? nullptr : Find(it->second);
}

}  // namespace engine
