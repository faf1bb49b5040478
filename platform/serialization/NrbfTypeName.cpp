#include "platform/serialization/NrbfTypeName.h"

#include <cstring>

namespace engine {

bool TypeNameMatches(std::string_view name, std::string_view canonical) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        const bool rankComma = i > 0 && (name[i - 1] == '[' || name[i - 1] == ',');
        const bool argumentComma = i + 1 < name.size() && name[i + 1] == '[';
        if (c == ',' && !rankComma && !argumentComma) {
            // An assembly qualifier runs to the bracket that closes its argument, or to the end.
            const void* close = std::memchr(name.data() + i, ']', name.size() - i);
            if (close == nullptr) {
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(close) - name.data());
            c = ']';
        }
        if (j == canonical.size() || canonical[j] != c) {
            return false;
        }
        ++j;
    }
    return j == canonical.size();
}

}  // namespace engine
