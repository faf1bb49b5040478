/*
 * Guards one vector with a mutex; TakeAll swaps in an empty one, so the caller handles the
 * messages without holding the lock.
 */
#include "game/diagnostics/ConsoleInbox.h"

#include <utility>

namespace game {

void ConsoleInbox::Post(ConsoleMessage message) {
    std::lock_guard lock(_mutex);
    _messages.push_back(std::move(message));
}

std::vector<ConsoleMessage> ConsoleInbox::TakeAll() {
    std::lock_guard lock(_mutex);
    return std::exchange(_messages, {});
}

}  // namespace game
