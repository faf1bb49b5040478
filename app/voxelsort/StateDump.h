#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"

namespace voxelsort {

// The game's state as one JSON line, for scripts and tests: where the player is, the board, the screens,
// and the haptics, SDK reports and log lines since the previous dump.
class StateDump {
public:
    StateDump();
    ~StateDump();
    StateDump(const StateDump&) = delete;
    StateDump& operator=(const StateDump&) = delete;

    nlohmann::ordered_json Take();

private:
    std::vector<std::string> _log;
    std::size_t _sdkReportsSeen = 0;
    engine::LogListenerToken _token = 0;
};

}  // namespace voxelsort
