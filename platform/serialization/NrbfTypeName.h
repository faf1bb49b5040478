#pragma once

#include <string_view>

namespace engine {

// Whether a .NET type name names the same type as `canonical`, which is written without assembly
// qualifiers: "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0]]" matches
// "System.Collections.Generic.List`1[[System.Int32]]", whatever runtime library the writer named.
bool TypeNameMatches(std::string_view name, std::string_view canonical);

}  // namespace engine
