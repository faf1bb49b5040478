#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace engine {

// A background task's failure that nobody looked at, as the unobserved-failure listeners receive it.
struct TaskFailure {
    std::uint64_t taskId = 0;
    std::exception_ptr error;

    // The sender's text, e.g. "Task 7".
    std::string Sender() const;
    // The whole failure: a summary line, then each error it holds (nested ones too) with type and message.
    std::string Text() const;
};

}  // namespace engine
