#include "platform/engine/LogHub.h"

#include <algorithm>

namespace engine {

LogHub& LogHub::Get() {
    static LogHub hub;
    return hub;
}

LogListenerToken LogHub::Add(LogCallback callback, bool threaded) {
    std::lock_guard lock(_mutex);
    const LogListenerToken token = _next++;
    _listeners.push_back({token, threaded, std::move(callback)});
    return token;
}

void LogHub::Remove(LogListenerToken token) {
    std::lock_guard lock(_mutex);
    std::erase_if(_listeners, [token](const Listener& l) { return l.token == token; });
}

void LogHub::Dispatch(const LogEntry& entry, bool onMainThread) {
    // Copy under the lock and call outside it, so a hook may log or unhook itself.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(_mutex);
        listeners = _listeners;
    }
    for (const auto& l : listeners) {
        if (l.threaded || onMainThread) l.callback(entry.message, entry.stackTrace, entry.type);
    }
}

}  // namespace engine
