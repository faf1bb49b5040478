/*
 * Sums voices into one buffer of doubles and turns the result into 16-bit samples. Each Add
 * multiplies a source by its amplitude, envelope and release and adds it to what is already there,
 * so voices may overlap and exceed full scale. Finish scales by the loudest sample, so amplitudes
 * matter only relative to each other within a sound. Noise voices share one random engine, so the
 * order in which they are added affects the samples.
 */
#include "tools/soundgen/SoundBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kFadeSeconds = 0.004;

// Every voice fades out over its last few milliseconds, so one cut off early does not click.
double Release(std::size_t i, std::size_t count) {
    // 0.004 s at 44100 Hz gives 176 samples.
    const auto fade = static_cast<std::size_t>(kFadeSeconds * SoundBuilder::kSampleRate);
    const std::size_t left = count - i;
    return left < fade ? static_cast<double>(left) / static_cast<double>(fade) : 1.0;
}

double Oscillator(Wave wave, double phase) {
    const double twoPi = 2 * std::numbers::pi;
    switch (wave) {
        case Wave::Sine:
            return std::sin(twoPi * phase);
        case Wave::Triangle: {
            // The phase keeps growing, so only its fraction counts. The wave climbs from -1 at 0
            // through 0 at 0.25 to 1 at 0.5, then falls back.
            const double p = phase - std::floor(phase);
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        }
        case Wave::SoftSquare:  // the first three odd harmonics: square-ish, without the harsh edges
            return std::sin(twoPi * phase) + std::sin(3 * twoPi * phase) / 3 +
                   std::sin(5 * twoPi * phase) / 5;
        case Wave::Bell:  // a few overtones, the upper ones slightly stretched like a struck bar
            return std::sin(twoPi * phase) + 0.35 * std::sin(2 * twoPi * phase) +
                   0.12 * std::sin(3.01 * twoPi * phase);
    }
    return 0;
}

}  // namespace

SoundBuilder::SoundBuilder(double seconds, std::uint32_t seed)
    : _mix(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0), _random(seed) {}

void SoundBuilder::Add(const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.duration * kSampleRate));
    double phase = 0;
    // A voice that runs past the buffer is cut there, while its release is still counted from its
    // full duration.
    for (std::size_t i = 0; i < count && first + i < _mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times give equal pitch ratios: halfway from 480 to 980 Hz the pitch is about 686
        // Hz, not 730.
        const double glide = std::pow(tone.toHz / tone.fromHz, t / tone.duration);
        const double vibrato = 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
        // Accumulated step by step because the pitch changes with each sample; frequency times t
        // would give the wrong pitch during a glide.
        phase += tone.fromHz * glide * vibrato / kSampleRate;
        // With an attack of 0 the first branch is never taken, so nothing is divided by zero.
        const double envelope = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
        _mix[first + i] += tone.amplitude * envelope * Release(i, count) * Oscillator(tone.wave, phase);
    }
}

void SoundBuilder::Add(const Noise& noise) {
    const auto first = static_cast<std::size_t>(std::lround(noise.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(noise.duration * kSampleRate));
    const double range = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    double filtered = 0;
    for (std::size_t i = 0; i < count && first + i < _mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double white = 2 * static_cast<double>(_random() - std::minstd_rand::min()) / range - 1;
        filtered = noise.smoothing * filtered + (1 - noise.smoothing) * white;
        _mix[first + i] += noise.amplitude * std::exp(-t / noise.decay) * Release(i, count) * filtered;
    }
}

std::vector<std::int16_t> SoundBuilder::Finish() const {
    double loudest = 0;
    for (double sample : _mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent mix gets a gain of 0 and stays silent.
    const double gain = loudest > 0 ? kPeak / loudest : 0;
    const auto fade = static_cast<std::size_t>(kFadeSeconds * kSampleRate);
    std::vector<std::int16_t> samples(_mix.size());
    for (std::size_t i = 0; i < _mix.size(); ++i) {
        const std::size_t fromEdge = std::min(i, _mix.size() - 1 - i);
        const double edge = fromEdge < fade ? static_cast<double>(fromEdge) / static_cast<double>(fade) : 1.0;
        // No clamp is needed: the scaled mix stays within 0.8, so the largest value is about
        // 26214.
        samples[i] = static_cast<std::int16_t>(std::lround(_mix[i] * gain * edge * 32767));
    }
    return samples;
}

}  // namespace soundgen
