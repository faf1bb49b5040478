/*
 * Holds one function per sound effect and a table that pairs each with its name. Each function
 * sizes a SoundBuilder, adds tones and noise at chosen start times and returns the finished
 * samples. The builder cuts voices at the buffer's end, so its length has to cover the latest
 * start plus duration. Tone and Noise fields that are left out keep the defaults from their
 * structs.
 */
#include "tools/soundgen/SoundCatalog.h"

#include "tools/soundgen/SoundBuilder.h"

namespace soundgen {

namespace {

// Notes of the scale the jingles use.
constexpr double kE4 = 329.63, kG4 = 392.00, kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kB5 = 987.77,
                 kC6 = 1046.50, kE6 = 1318.51, kG6 = 1567.98, kC7 = 2093.00, kE7 = 2637.02;

// Lifting blocks: a quick upward blip.
std::vector<std::int16_t> Pickup() {
    SoundBuilder s(0.14);
    s.Add(Tone{.duration = 0.14, .fromHz = 480, .toHz = 980, .amplitude = 0.6, .decay = 0.05});
    // Starts and ends an octave above the first voice, but makes the glide in 0.1 s instead of
    // 0.14 s.
    s.Add(Tone{.duration = 0.1,
               .fromHz = 960,
               .toHz = 1960,
               .wave = Wave::Triangle,
               .amplitude = 0.12,
               .decay = 0.03});
    return s.Finish();
}

// Blocks landing on a slot: a soft wooden tock, falling in pitch.
std::vector<std::int16_t> Drop() {
    // The second argument seeds the noise. Drop, Burst and Button each pass a different seed, so
    // their noise differs.
    SoundBuilder s(0.16, 2);
    s.Add(
        Tone{.duration = 0.16, .fromHz = 620, .toHz = 260, .amplitude = 0.7, .attack = 0.002, .decay = 0.04});
    // The duration is five decay constants, so the noise has fallen below 1% when it ends.
    s.Add(Noise{.duration = 0.02, .amplitude = 0.25, .decay = 0.004, .smoothing = 0.6});
    return s.Finish();
}

// A full slot bursting: a pop and a rising sparkle.
std::vector<std::int16_t> Burst() {
    SoundBuilder s(0.5, 3);
    s.Add(Noise{.duration = 0.18, .amplitude = 0.6, .decay = 0.035, .smoothing = 0.75});
    s.Add(
        Tone{.duration = 0.12, .fromHz = 220, .toHz = 90, .amplitude = 0.5, .attack = 0.002, .decay = 0.04});
    const double sparkle[] = {kC6, kE6, kG6};
    for (int i = 0; i < 3; ++i) {
        // The three notes start at 0.05, 0.11 and 0.17 s; the last ends at 0.47 s, inside the 0.5
        // s buffer.
        s.Add(Tone{.start = 0.05 + 0.06 * i,
                   .duration = 0.3,
                   .fromHz = sparkle[i],
                   .toHz = sparkle[i] * 1.02,
                   .wave = Wave::Bell,
                   .amplitude = 0.22,
                   .decay = 0.08});
    }
    return s.Finish();
}

// The model is complete: a bright rising arpeggio that rings out on a chord.
std::vector<std::int16_t> Win() {
    SoundBuilder s(1.4);
    const double notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Notes start at 0, 0.13, 0.26 and 0.39 s. The last rings for 1.0 s and ends at 1.39 s,
        // just before the buffer does.
        s.Add(Tone{.start = 0.13 * i,
                   .duration = last ? 1.0 : 0.5,
                   .fromHz = notes[i],
                   .toHz = notes[i],
                   .wave = Wave::Bell,
                   .amplitude = 0.45,
                   .decay = last ? 0.35 : 0.15});
    }
    for (double note : {kE5, kG5}) {
        // Starts together with the last C6, at 3 * 0.13 = 0.39 s, to form the chord; if the
        // spacing above changes, this start has to follow.
        s.Add(Tone{.start = 0.39,
                   .duration = 1.0,
                   .fromHz = note,
                   .toHz = note,
                   .wave = Wave::Sine,
                   .amplitude = 0.18,
                   .attack = 0.02,
                   .decay = 0.35,
                   .vibratoHz = 5.5,
                   .vibratoDepth = 0.004});
    }
    return s.Finish();
}

// No room left: a gentle falling "wah wah", sad but not harsh.
std::vector<std::int16_t> Lose() {
    SoundBuilder s(1.1);
    // The factors lower G4 by about one and two semitones, to roughly 370 and 349 Hz.
    const double notes[] = {kG4, kG4 * 0.944, kG4 * 0.891};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // The first two notes last 0.26 s at a spacing of 0.25 s, so each overlaps the next
        // slightly. They sag by 2%, while the last slides from about 349 to 310 Hz. Only the last
        // wavers: a vibratoHz of 0 keeps the vibrato sine at zero whatever the depth.
        s.Add(Tone{.start = 0.25 * i,
                   .duration = last ? 0.6 : 0.26,
                   .fromHz = notes[i],
                   .toHz = last ? kE4 * 0.94 : notes[i] * 0.98,
                   .wave = Wave::Triangle,
                   .amplitude = 0.5,
                   .attack = 0.02,
                   .decay = last ? 0.3 : 0.12,
                   .vibratoHz = last ? 6.0 : 0.0,
                   .vibratoDepth = 0.012});
    }
    return s.Finish();
}

// Any UI button: a short, soft click.
std::vector<std::int16_t> Button() {
    SoundBuilder s(0.06, 4);
    // Finish also fades the first 4 ms of the clip, on top of this 1 ms attack.
    s.Add(Tone{
        .duration = 0.06, .fromHz = 1500, .toHz = 1000, .amplitude = 0.5, .attack = 0.001, .decay = 0.012});
    s.Add(Noise{.duration = 0.008, .amplitude = 0.2, .decay = 0.002, .smoothing = 0.3});
    return s.Finish();
}

// Money credited: the classic two-note coin.
std::vector<std::int16_t> Coin() {
    SoundBuilder s(0.5);
    // A decay of 1.0 s is long against 0.08 s, so the note stays nearly level, at about 93%, until
    // its release ends it where the second note begins.
    s.Add(Tone{.duration = 0.08,
               .fromHz = kB5,
               .toHz = kB5,
               .wave = Wave::SoftSquare,
               .amplitude = 0.35,
               .attack = 0.002,
               .decay = 1.0});
    s.Add(Tone{.start = 0.08,
               .duration = 0.42,
               .fromHz = kE6,
               .toHz = kE6,
               .wave = Wave::SoftSquare,
               .amplitude = 0.35,
               .attack = 0.002,
               .decay = 0.13});
    return s.Finish();
}

// A star filling on the win screen: a shimmering chime.
std::vector<std::int16_t> Star() {
    SoundBuilder s(0.8);
    const double notes[] = {kG6, kC7, kE7};
    for (int i = 0; i < 3; ++i) {
        // Each duration shrinks by the note's delay, so all three end together at 0.75 s.
        s.Add(Tone{.start = 0.045 * i,
                   .duration = 0.75 - 0.045 * i,
                   .fromHz = notes[i],
                   .toHz = notes[i],
                   .wave = Wave::Bell,
                   .amplitude = 0.3,
                   .attack = 0.003,
                   .decay = 0.18,
                   .vibratoHz = 9,
                   .vibratoDepth = 0.006});
    }
    // A plain sine an octave below the middle note adds body under the chime.
    s.Add(Tone{.duration = 0.4, .fromHz = kC6, .toHz = kC6, .amplitude = 0.2, .decay = 0.12});
    return s.Finish();
}

}  // namespace

std::span<const SoundRecipe> SoundRecipes() {
    // Static storage keeps the returned span valid after the function returns. A new sound needs a
    // row here to be produced.
    static constexpr SoundRecipe kRecipes[] = {
        {"pickup", Pickup}, {"drop", Drop},     {"burst", Burst}, {"win", Win},
        {"lose", Lose},     {"button", Button}, {"coin", Coin},   {"star", Star},
    };
    return kRecipes;
}

}  // namespace soundgen
