#include "platform/serialization/NrbfTypeName.h"

#include <cstring>

namespace engine {

bool TypeNameMatches(std::string_view name, std::string_view canonical) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < name.size()) {
        // Everything up to the next comma is compared as it stands.
        const void* comma = std::memchr(name.data() + i, ',', name.size() - i);
        const std::size_t end =
            comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - name.data()) : name.size();
        const std::size_t length = end - i;
        if (canonical.size() - j < length ||
            std::memcmp(name.data() + i, canonical.data() + j, length) != 0) {
            return false;
        }
        i = end;
        j += length;
        if (i == name.size()) {
            break;
        }
        // Commas between generic arguments ("],[") and of array ranks ("[,]") belong to the type.
        const bool rankComma = i > 0 && (name[i - 1] == '[' || name[i - 1] == ',');
        const bool argumentComma = i + 1 < name.size() && name[i + 1] == '[';
        if (rankComma || argumentComma) {
            if (j == canonical.size() || canonical[j] != ',') {
                return false;
            }
            ++i;
            ++j;
            continue;
        }
        // An assembly qualifier runs to the bracket that closes its argument, or to the end.
        const void* close = std::memchr(name.data() + i, ']', name.size() - i);
        if (close == nullptr) {
            break;
        }
        i = static_cast<std::size_t>(static_cast<const char*>(close) - name.data());
    }
    return j == canonical.size();
}

}  // namespace engine
