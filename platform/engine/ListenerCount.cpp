/*
 * Keeps one process-wide atomic tally; relaxed order keeps each change whole but orders no other
 * memory around it.
 */
#include "platform/engine/ListenerCount.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::ptrdiff_t> gLive{0};
}  // namespace

std::size_t ListenerCount::Live() { return static_cast<std::size_t>(gLive.load(std::memory_order_relaxed)); }

void ListenerCount::Change(std::ptrdiff_t delta) { gLive.fetch_add(delta, std::memory_order_relaxed); }

}  // namespace engine
