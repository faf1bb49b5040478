#pragma once

#include <string_view>

namespace engine {

// A runtime type as .NET's binary formatters name it, and the same name without assembly qualifiers,
// which is what a reader compares (see TypeNameMatches).
struct DotNetType {
    std::string_view name;
    std::string_view canonical;
};

namespace dotnet {

#define VOXELSORT_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"

inline constexpr DotNetType kInt32List{"System.Collections.Generic.List`1[[System.Int32, " VOXELSORT_MSCORLIB
                                       "]]",
                                       "System.Collections.Generic.List`1[[System.Int32]]"};

inline constexpr DotNetType kStringInt32Dictionary{
    "System.Collections.Generic.Dictionary`2[[System.String, " VOXELSORT_MSCORLIB
    "],[System.Int32, " VOXELSORT_MSCORLIB "]]",
    "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]"};

inline constexpr DotNetType kStringInt32Pair{
    "System.Collections.Generic.KeyValuePair`2[[System.String, " VOXELSORT_MSCORLIB
    "],[System.Int32, " VOXELSORT_MSCORLIB "]]",
    "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]"};

inline constexpr DotNetType kStringInt32PairArray{
    "System.Collections.Generic.KeyValuePair`2[[System.String, " VOXELSORT_MSCORLIB
    "],[System.Int32, " VOXELSORT_MSCORLIB "]][]",
    "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]][]"};

// The default comparer of a dictionary with string keys.
inline constexpr DotNetType kStringComparer{
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " VOXELSORT_MSCORLIB "]]",
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]"};

#undef VOXELSORT_MSCORLIB

}  // namespace dotnet
}  // namespace engine
