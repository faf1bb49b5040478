#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A stream that is not a valid MS-NRBF stream of the expected object graph.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text from a file, quoted and cut short, fit for a one-line message.
inline std::string QuoteForMessage(std::string_view text) {
    constexpr std::size_t kShown = 80;
    std::string quoted = "\"";
    for (const char c : text.substr(0, kShown)) {
        quoted += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    quoted += text.size() > kShown ? "...\"" : "\"";
    return quoted;
}

}  // namespace engine
