/*
 * Checks UTF-8 validation and repair: IsValidUtf8 must accept or refuse a table of byte strings,
 * and ToValidUtf8 must replace bad bytes while leaving good text as it is.
 */
#include <gtest/gtest.h>

#include "platform/serialization/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, AcceptsOnlyWellFormedText) {
    struct Case {
        const char* name;
        std::string_view text;
        bool valid;
    };
    // F4 8F BF BF is U+10FFFF and F4 90 80 80 is one above it. In the last two rows eight good
    // bytes precede the bad tail, so a check that reads whole words must still look at the rest.
    const Case cases[] = {
        {"empty", "", true},
        {"ascii longer than a word", "System.Collections.Generic", true},
        {"two-byte", "caf\xC3\xA9", true},
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", true},
        {"four-byte", "\xF0\x9F\x8E\xB2", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"lone continuation", "a\x80", false},
        {"overlong two-byte", "\xC0\x80", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"overlong four-byte", "\xF0\x80\x80\xAF", false},
        {"high surrogate", "\xED\xA0\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"surrogate pair encoded as two", "\xED\xA0\xBD\xED\xB8\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"cut short", "abcdefgh\xE6\x97", false},
        {"bad byte after a clean word", "abcdefgh\xFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.name;
    }
}

TEST(Utf8, ReplacesEachIllFormedByte) {
    // The literal is split because b is a hex digit and would join the escape before it. Each of
    // the three surrogate bytes gets its own U+FFFD.
    EXPECT_EQ(ToValidUtf8("a\xFF"
                          "b\xED\xA0\x80"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(ToValidUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
}

}  // namespace
}  // namespace engine
