/*
 * Turns the calling thread's return addresses, at most 48 of them, into readable text by
 * demangling the symbol inside each line that backtrace_symbols gives.
 */
#include "platform/engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string CaptureStackTrace(int skip) {
    void* frames[48];
    const int count = backtrace(frames, 48);
    // The strings live in one malloc block, so a single free of the array releases them all.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = skip + 1; i < count; ++i) {
        std::string line = symbols.get()[i];
        // "binary(mangled+0x12) [0x...]": demangle the part between '(' and '+'.
        const auto open = line.find('(');
        const auto plus = line.find('+', open);
        // "app(_Z3foov+0x12)" yields "_Z3foov"; "app(+0x12)" has no symbol, so its line is kept
        // whole.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                             &std::free);
            if (status == 0 && name) line = name.get();
            else line = mangled;
        }
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace engine
