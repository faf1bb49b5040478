#include "platform/serialization/NrbfAcceptedClasses.h"

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfTypeName.h"

namespace engine {

std::string_view NrbfAcceptedClasses::Match(std::string_view name, std::size_t offset,
                                            const NrbfInput& in) const {
    // Most writers use the usual names, and those differ in length: usually one comparison settles it. The
    // usual names are ASCII, so a name equal to one needs no UTF-8 check.
    for (const DotNetType& accepted : _classes) {
        if (name == accepted.name) {
            return accepted.canonical;
        }
    }
    in.RequireUtf8(name, offset, "class name");
    for (const DotNetType& accepted : _classes) {
        if (TypeNameMatches(name, accepted.canonical)) {
            return accepted.canonical;
        }
    }
    in.FailAt(offset, "class " + QuoteForMessage(name) + " does not belong in this file");
}

}  // namespace engine
