/*
 * Checks that a haptic backend is given frame steps only once something has been played. A
 * recording backend goes in through the Haptics facade, the engine runs frames, and the recorded
 * steps are compared with the fixed frame length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HapticsService.h"

namespace engine {
namespace {

// Keeps the per-frame steps it was given, as a device backend timing its later pulses would use them.
class SteppedBackend : public HapticBackend {
public:
    // The vector belongs to the test because the backend is handed over to SetBackend() and the
    // test still has to read the steps.
    explicit SteppedBackend(std::vector<float>& steps) : _steps(steps) {}
    void PlayPattern(HapticPreset, std::span<const HapticPulse>) override {}
    void PlayConstant(float, float, float) override {}
    void Stop() override {}
    void Update(float deltaSeconds) override { _steps.push_back(deltaSeconds); }

private:
    std::vector<float>& _steps;
};

class HapticsServiceTest : public testing_support::EngineFixture {
protected:
    // The destructor body runs before the members are destroyed, so the backend is replaced while
    // the vector it refers to still exists.
    ~HapticsServiceTest() override { Haptics::SetBackend(nullptr); }
    std::vector<float> _steps;
};

TEST_F(HapticsServiceTest, PlayingAPresetGivesTheBackendItsStepEveryFrame) {
    Haptics::SetBackend(std::make_unique<SteppedBackend>(_steps));
    Step();
    EXPECT_TRUE(_steps.empty()) << "nothing steps haptics before anything vibrated";
    Haptics::PlayPreset(HapticPreset::Failure);
    Step(3);
    EXPECT_EQ(_steps, (std::vector<float>(3, static_cast<float>(kFrame))));
    EXPECT_NE(engine->FindService<HapticsService>(), nullptr);
}

}  // namespace
}  // namespace engine
