/*
 * Checks how a clip is made from raw samples: the length that follows from the counts, and the
 * refusal of arguments that cannot form a clip. A refusal is seen both in the empty result and in
 * the error log, which a listener collects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(AudioClip, MadeFromSamplesKnowsItsLength) {
    // 2000 samples on 2 channels are 1000 frames, which last 0.25 s at 4000 Hz.
    const auto clip = AudioClip::FromSamples("beep", 4000, 2, std::vector<float>(2000, 0.0f));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->FrameCount(), 1000u);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
}

TEST(AudioClip, BadArgumentsLogAnErrorAndGiveNothing) {
    struct Case {
        int rate;
        int channels;
        std::size_t samples;
        const char* error;
    };
    const Case cases[] = {
        {8000, 3, 6, "3 channels given"},
        {8000, 0, 6, "0 channels given"},
        {0, 1, 6, "sample rate must be positive, got 0"},
        {8000, 2, 5, "5 samples do not make whole frames of 2 channels"},
        {8000, 1, 0, "0 samples"},
    };
    std::vector<std::string> errors;
    const auto token =
        Application::AddLogListener([&](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) {
                errors.push_back(message);
            }
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // One listener serves all rows, so the list is emptied for the size check to count this
        // row's errors alone.
        errors.clear();
        EXPECT_FALSE(AudioClip::FromSamples("bad", c.rate, c.channels, std::vector<float>(c.samples, 0.0f)));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("AudioClip 'bad': "));
        EXPECT_THAT(errors[0], HasSubstr(c.error));
    }
    Application::RemoveLogListener(token);
}

}  // namespace
}  // namespace engine
