#pragma once

#include <iosfwd>
#include <mutex>

#include "platform/engine/Application.h"

namespace voxelsort {

// Hands the game log's errors and warnings, from any thread, to a terminal stream ("Error: ..." a line),
// so that a refused level or an unreadable record is said where the person who started the program looks.
class StderrLog {
public:
    explicit StderrLog(std::ostream& err);
    ~StderrLog();
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

private:
    std::ostream& _err;
    std::mutex _mutex;
    engine::LogListenerToken _token = 0;
};

}  // namespace voxelsort
