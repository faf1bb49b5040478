#pragma once

#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/LogType.h"

namespace game {

// A log line as the threaded hook received it.
struct ConsoleLogLine {
    std::string condition;
    std::string stackTrace;
    engine::LogType type = engine::LogType::Log;
};

// A background task's failure that nobody observed.
struct ConsoleTaskFailure {
    std::string sender;
    std::string errorText;
};

using ConsoleMessage = std::variant<ConsoleLogLine, ConsoleTaskFailure>;

// Messages handed to the console from other threads, kept in arrival order until the main thread takes
// them. Shared with the hooks, so a hook still running after the console is gone writes into it safely.
class ConsoleInbox {
public:
    void Post(ConsoleMessage message);
    std::vector<ConsoleMessage> TakeAll();

private:
    std::mutex _mutex;
    std::vector<ConsoleMessage> _messages;
};

}  // namespace game
