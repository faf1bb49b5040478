#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/serialization/DotNetTypes.h"
#include "platform/serialization/NrbfInput.h"

namespace engine {

// The only classes a reader lets into a document, under their usual names or any name that matches their
// canonical ones (see TypeNameMatches).
class NrbfAcceptedClasses {
public:
    explicit NrbfAcceptedClasses(std::span<const DotNetType> classes) : _classes(classes) {}

    // The canonical name of the accepted class that `name`, read at `offset`, names; any other is an error.
    std::string_view Match(std::string_view name, std::size_t offset, const NrbfInput& in) const;

private:
    std::span<const DotNetType> _classes;
};

}  // namespace engine
