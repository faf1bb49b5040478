/*
 * Turns a task's stored exception into text by rethrowing it and following its nested exceptions,
 * with demangled type names.
 */
#include "platform/tasks/TaskFailure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the holder must release it with free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// Walks the chain of nested exceptions, outermost first, one line each.
void DescribeChain(const std::exception_ptr& error, std::string& summary, std::string& details) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // The first non-empty message wins, which is the outermost one that has any.
        if (summary.empty()) {
            summary = exception.what();
        }
        details += "\n ---> " + Demangle(typeid(exception).name()) + ": " + exception.what();
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
            nested && nested->nested_ptr()) {
            DescribeChain(nested->nested_ptr(), summary, details);
        }
    } catch (...) {
        // The type can be null for an exception that did not come from C++ code.
        const std::type_info* type = abi::__cxa_current_exception_type();
        details +=
            "\n ---> " + (type ? Demangle(type->name()) : std::string("unknown")) + " (not a std::exception)";
    }
}

}  // namespace

std::string TaskFailure::Sender() const {
    return "Task " + std::to_string(taskId);
}

std::string TaskFailure::Text() const {
    if (!error) {
        return "No error.";
    }
    std::string summary;
    std::string details;
    DescribeChain(error, summary, details);
    // A lone std::runtime_error with the message "disk full" gives "The task failed: disk full"
    // and a second line " ---> std::runtime_error: disk full".
    return "The task failed" + (summary.empty() ? std::string(".") : ": " + summary) + details;
}

}  // namespace engine
