/*
 * Packs each log call into a LogEntry and hands it to LogHub, marked with whether it came from the
 * main thread. Only errors and exceptions carry a stack trace; plain lines and warnings skip that
 * cost.
 */
#include "platform/engine/Debug.h"

#include <csignal>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogHub.h"
#include "platform/engine/StackTrace.h"

namespace engine {
namespace {
bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The Linux kernel reports the tracing process's id here, 0 for none. The prefix is 10
        // characters long, and stoi skips the tab after it. If the file cannot be opened, the
        // answer is false.
        if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
    }
    return false;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string stackTrace) {
    LogHub::Get().Dispatch(LogEntry{std::string(message), std::move(stackTrace), type}, Application::IsMainThread());
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message, {}); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message, {}); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message, CaptureStackTrace(2)); }

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what(), CaptureStackTrace(2));
}

void Debug::Break() {
    // Without a debugger, SIGTRAP would by default end the process, hence the check.
    if (DebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace engine
