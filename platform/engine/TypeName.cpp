#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments' namespaces last: only the outer name's namespace is cut.
    const auto angle = name.find('<');
    const auto scope = name.rfind("::", angle);
    if (scope != std::string::npos) name = name.substr(scope + 2);
    return name;
}

}  // namespace engine
