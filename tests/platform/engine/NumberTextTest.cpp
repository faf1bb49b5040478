/*
 * Checks the engine's number reader against a table of texts, comparing the error, the characters
 * consumed and the value. Reading stops at the first character that cannot continue the number, so
 * a valid prefix is enough, while a leading plus sign or space is refused. Infinity and the float
 * overload are checked separately.
 */
#include "platform/engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

struct Case {
    std::string_view text;
    std::errc error;
    std::size_t used;  // characters read
    double value;      // when read
};

// The same answers on every standard library, whether from_chars or the strtod fallback reads them.
TEST(NumberText, ReadsDecimalTextLikeFromChars) {
    const Case cases[] = {
        {"1.5", std::errc(), 3, 1.5},
        {"-2", std::errc(), 2, -2},
        {"1e3", std::errc(), 3, 1000},
        {"2.5E-1", std::errc(), 6, 0.25},
        {".5", std::errc(), 2, 0.5},
        {"1.5px", std::errc(), 3, 1.5},
        {"0x10", std::errc(), 1, 0},
        {"1e", std::errc(), 1, 1},
        {"+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"abc", std::errc::invalid_argument, 0, 0},
        {"1e999", std::errc::result_out_of_range, 5, 0},
    };
    for (const Case& c : cases) {
        // A marker that no case yields, so a failed read can be seen to leave the output alone:
        // "1e999" consumes 5 characters, reports out of range and value stays 7.
        double value = 7;
        const auto [ptr, error] = engine::FromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(error, c.error) << c.text;
        // For text that is no number, neither the end pointer nor the value is checked.
        if (error == std::errc::invalid_argument) continue;
        EXPECT_EQ(static_cast<std::size_t>(ptr - c.text.data()), c.used) << c.text;
        EXPECT_EQ(value, error == std::errc() ? c.value : 7) << c.text;
    }
}

TEST(NumberText, ReadsInfinityAndFloats) {
    const std::string_view inf = "-inf";
    double value = 0;
    EXPECT_EQ(engine::FromChars(inf.data(), inf.data() + inf.size(), value).ec, std::errc());
    EXPECT_TRUE(std::isinf(value) && value < 0);

    const std::string_view tenth = "0.1";
    float single = 0;
    EXPECT_EQ(engine::FromChars(tenth.data(), tenth.data() + tenth.size(), single).ec, std::errc());
    // Exact comparison is meant: the result must be the very float the compiler makes of 0.1f.
    EXPECT_EQ(single, 0.1f);
}

}  // namespace
