#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, SoftSquare, Bell };

// One voice laid into a sound: a tone gliding from one pitch to another under an envelope.
struct Tone {
    double start = 0;       // seconds from the start of the sound
    double duration = 0.1;  // the voice is silent after this
    double fromHz = 440;
    double toHz = 440;  // glides exponentially, so a sweep sounds even
    Wave wave = Wave::Sine;
    double amplitude = 0.5;
    double attack = 0.004;  // linear rise, short enough to sound immediate but long enough not to click
    double decay = 0.1;     // time constant of the exponential fall after the attack
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the pitch
};

// A burst of filtered noise, for clicks, pops and whooshes.
struct Noise {
    double start = 0;
    double duration = 0.05;
    double amplitude = 0.3;
    double decay = 0.02;
    double smoothing = 0.5;  // 0 = raw white noise, towards 1 = darker (one-pole low-pass)
};

// Mixes voices into a mono buffer at 44.1 kHz and finishes it as a clip that cannot clip: the mix is scaled
// to a fixed peak and faded at both ends. Everything is plain arithmetic on doubles with a standard-defined
// random engine, so the same recipe gives the same samples on every run.
class SoundBuilder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kPeak = 0.8;

    SoundBuilder(double seconds, std::uint32_t seed = 1);

    void Add(const Tone& tone);
    void Add(const Noise& noise);

    // The finished clip as 16-bit samples.
    std::vector<std::int16_t> Finish() const;

private:
    std::vector<double> _mix;
    std::minstd_rand _random;
};

}  // namespace soundgen
