/*
 * Writes log messages other than plain ones to a stream, for as long as the object lives.
 */
#include "app/voxelsort/StderrLog.h"

#include <ostream>
#include <string>

#include "app/runner/Quoted.h"

namespace voxelsort {

StderrLog::StderrLog(std::ostream& err) : _err(err) {
    _token = engine::Application::AddThreadedLogListener(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Log) return;
            // One write per line, so lines of two threads never mix.
            const std::string line =
                std::string(engine::LogTypeName(type)) + ": " + runner::WithControlsEscaped(message) + '\n';
            // Taken only once the line is complete, so threads wait for each other's write but not
            // for the formatting.
            std::lock_guard lock(_mutex);
            _err << line << std::flush;
        });
}

StderrLog::~StderrLog() {
    // The listener uses this object's mutex and stream, so it has to be removed before they go.
    engine::Application::RemoveLogListener(_token);
}

}  // namespace voxelsort
