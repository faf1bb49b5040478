#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/engine/Handles.h"

namespace engine {

class Component;

using PersistentArgument = std::variant<std::monostate, bool, int, float, std::string>;
using PersistentCaller = std::function<void(Component&, const PersistentArgument&)>;

// A listener bound in a scene document: a method of a component, found by name in the registry.
struct PersistentCall {
    PoolId target;
    std::string targetPath;  // as written in the document, for dumps
    std::string componentType;
    std::string method;
    PersistentArgument argument;
    PersistentCaller raise;
};

}  // namespace engine
