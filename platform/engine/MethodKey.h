#pragma once

#include <array>
#include <cstring>
#include <typeindex>

namespace engine {

// Identity of a member function pointer of any signature, so a listener can be removed by naming it again.
struct MethodKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const MethodKey&) const = default;
};

template <class M>
MethodKey MakeMethodKey(M method) {
    static_assert(sizeof(method) <= sizeof(MethodKey::bytes));
    MethodKey key{typeid(M), {}};
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
}

}  // namespace engine
