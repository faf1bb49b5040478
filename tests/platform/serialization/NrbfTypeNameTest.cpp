/*
 * Checks TypeNameMatches against a table of type names, with or without assembly qualifiers, each
 * paired with a canonical name free of them and the expected answer. A qualifier may follow a type
 * argument or the whole name without affecting the result, while a change in the type itself must
 * give a mismatch.
 */
#include <gtest/gtest.h>

#include "platform/serialization/NrbfTypeName.h"

namespace engine {
namespace {

TEST(NrbfTypeName, IgnoresAssemblyQualifiersOnly) {
    constexpr std::string_view kList = "System.Collections.Generic.List`1[[System.Int32]]";
    constexpr std::string_view kDictionary =
        "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]";
    struct Case {
        std::string_view name;
        std::string_view canonical;
        bool matches;
    };
    // The mismatches cover an Int64 argument, an added array suffix, missing closing brackets,
    // swapped dictionary arguments, a name one letter short, another array rank and an empty name.
    const Case cases[] = {
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
         "PublicKeyToken=b77a5c561934e089]]",
         kList, true},
        {"System.Collections.Generic.List`1[[System.Int32, System.Private.CoreLib, Version=8.0.0.0]]", kList,
         true},
        {"System.Collections.Generic.List`1[[System.Int32]], mscorlib", kList, true},
        {"System.Collections.Generic.List`1[[System.Int64, mscorlib]]", kList, false},
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib]][]", kList, false},
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib", kList, false},
        {"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]",
         kDictionary, true},
        {"System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib],[System.String, mscorlib]]",
         kDictionary, false},
        {"GameData", "GameData", true},
        {"GameData, Game", "GameData", true},
        {"GameDat", "GameData", false},
        {"Grid[,]", "Grid[]", false},
        {"", "GameData", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeNameMatches(c.name, c.canonical), c.matches) << c.name;
    }
}

}  // namespace
}  // namespace engine
