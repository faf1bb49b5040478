/*
 * Keeps a process-wide list of listeners and hands them the failures of tasks that nobody looked
 * at. Raise is reached from TaskState's destructor and calls the listeners one after another. One
 * recursive mutex guards the list and the token counter, and Raise holds it for the whole walk,
 * callbacks included.
 */
#include "platform/tasks/UnobservedTaskException.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

struct Listener {
    TaskFailureToken token;
    TaskFailureListener callback;
};

// Held while listeners run, so removal waits for a running call; recursive so a listener may remove itself.
struct Registry {
    std::recursive_mutex mutex;
    std::vector<Listener> listeners;
    TaskFailureToken next = 1;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TaskFailureToken UnobservedTaskException::AddListener(TaskFailureListener listener) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    // Tokens are not reused, so removing one twice cannot hit a newer listener.
    const TaskFailureToken token = registry.next++;
    registry.listeners.push_back({token, std::move(listener)});
    return token;
}

void UnobservedTaskException::RemoveListener(TaskFailureToken token) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.listeners, [token](const Listener& listener) { return listener.token == token; });
}

std::size_t UnobservedTaskException::ListenerCount() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.listeners.size();
}

void UnobservedTaskException::Raise(const TaskFailure& failure) noexcept {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    // A listener may add or remove listeners while we walk, so walk a copy and skip the removed ones.
    const std::vector<Listener> snapshot = registry.listeners;
    // A listener added during the walk is not in the copy and first hears of the next failure. The
    // copy also keeps a callback alive while it removes itself.
    for (const Listener& listener : snapshot) {
        const bool stillListening =
            std::any_of(registry.listeners.begin(), registry.listeners.end(),
                        [&](const Listener& each) { return each.token == listener.token; });
        if (!stillListening) {
            continue;
        }
        // Raise is noexcept and runs inside a destructor, so an exception that escaped a listener
        // would end the program.
        try {
            listener.callback(failure);
        } catch (const std::exception& exception) {
            Debug::LogError(std::string("A task failure listener threw: ") + exception.what());
        } catch (...) {
            Debug::LogError("A task failure listener threw something that is not a std::exception.");
        }
    }
}

}  // namespace engine
