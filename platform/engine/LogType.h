#pragma once

#include <string>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// One line of the engine's log as the hooks receive it.
struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

}  // namespace engine
