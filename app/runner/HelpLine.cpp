/*
 * Lays out one line of help text, padding the name and arguments so that the help texts line up.
 */
#include "app/runner/HelpLine.h"

#include <algorithm>

namespace runner {

std::string HelpLine(std::string_view name, std::string_view arguments, std::string_view help) {
    constexpr std::size_t kColumn = 19;
    std::string form(name);
    if (!arguments.empty()) form.append(" ").append(arguments);
    // `--frames N` grows from 10 characters to 19; a longer form still gets one space.
    form.resize(std::max(form.size() + 1, kColumn), ' ');
    return "  " + form + std::string(help) + '\n';
}

}  // namespace runner
