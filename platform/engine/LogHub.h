#pragma once

#include <mutex>
#include <vector>

#include "platform/engine/Application.h"

namespace engine {

// Process-wide list of log hooks; Debug writes through it, Application registers into it.
class LogHub {
public:
    static LogHub& Get();

    LogListenerToken Add(LogCallback callback, bool threaded);
    void Remove(LogListenerToken token);
    void Dispatch(const LogEntry& entry, bool onMainThread);

private:
    struct Listener {
        LogListenerToken token;
        bool threaded;
        LogCallback callback;
    };
    std::mutex _mutex;
    std::vector<Listener> _listeners;
    LogListenerToken _next = 1;
};

}  // namespace engine
