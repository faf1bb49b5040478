#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>

namespace game_tests {

// Sets one editor field by name through the component's own field list, as a scene document would.
template <class C, class T>
void SetField(C& component, std::string_view name, const T& value) {
    bool found = false;
    auto setter = [&](const char* fieldName, auto& field) {
        if constexpr (std::is_assignable_v<decltype(field), const T&>) {
            if (name == fieldName) {
                field = value;
                found = true;
            }
        }
    };
    component.Fields(setter);
    EXPECT_TRUE(found) << "no field " << name << " of that type";
}

}  // namespace game_tests
