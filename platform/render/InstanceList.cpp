/*
 * An atomic counter hands out ids from 1, leaving InstanceList's default 0 unused.
 */
#include "platform/render/InstanceList.h"

#include <atomic>

namespace engine {

std::uint64_t NewInstanceListId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
