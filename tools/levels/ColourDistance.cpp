/*
 * Measures how different two sRGB colours look to a player with a given kind of vision.
 * ColourDistance sends each colour through Seen, which decodes it to linear light, applies the
 * matrix for a dichromacy if one is asked for, and converts the result to Lab; Ciede2000 then
 * compares the two. Decoding has to come first, because both the matrices and ToLab expect linear
 * channels. The functions share no state.
 */
#include "tools/levels/ColourDistance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace levels {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Linear(const Rgb& c) {
    return {Linear(c.r), Linear(c.g), Linear(c.b)};
}

// The matrices have negative entries and some above 1, so a product can leave 0..1. Pure blue
// under deuteranopia gives a red of about -0.228, which is held at 0.
Rgb Apply(const Matrix& m, const Rgb& c) {
    const auto row = [&](int i) {
        return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

Lab ToLab(const Rgb& linear) {
    // sRGB primaries to XYZ, then CIELAB against the D65 white.
    const double x = (0.4124564 * linear.r + 0.3575761 * linear.g + 0.1804375 * linear.b) / 0.95047;
    const double y = 0.2126729 * linear.r + 0.7151522 * linear.g + 0.0721750 * linear.b;
    const double z = (0.0193339 * linear.r + 0.1191920 * linear.g + 0.9503041 * linear.b) / 1.08883;
    constexpr double kDelta = 6.0 / 29.0;
    // The straight piece near zero avoids the cube root's endless slope there. For black f(0) =
    // 4/29, and 116 * 4/29 - 16 makes its lightness exactly the expected 0.
    const auto f = [&](double t) {
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Lab Seen(const Rgb& colour, Vision vision) {
    const Rgb linear = Linear(colour);
    switch (vision) {
        case Vision::Deuteranopia:
            return ToLab(Apply(kDeuteranopia, linear));
        case Vision::Protanopia:
            return ToLab(Apply(kProtanopia, linear));
        case Vision::Normal:
            break;
    }
    return ToLab(linear);
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Takes b before a, as atan2 does, and returns 0 up to 360: b = -1 with a = 0 gives -90, hence
// 270. Greys have no hue and get 0, which the mean hue in Ciede2000 relies on.
double HueDegrees(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Normal:
            break;
    }
    return "normal vision";
}

std::optional<Rgb> ParseHexColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    unsigned channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char* begin = text.data() + 1 + 2 * i;
        const auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
        // from_chars reports success after a single digit, so "1G" is caught only by checking
        // where it stopped.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
    }
    // Alpha is parsed just to reject bad digits; its value is dropped.
    if (text.size() == 9) {
        unsigned alpha = 0;
        const auto [end, error] = std::from_chars(text.data() + 7, text.data() + 9, alpha, 16);
        if (error != std::errc() || end != text.data() + 9) return std::nullopt;
    }
    return Rgb{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0};
}

// Sharma, Wu and Dalal's formulation of CIEDE2000, with kL = kC = kH = 1.
double Ciede2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b);
    const double c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for dull colours: g nears 0.5 at chroma 0, is about 0.15 at 25 and
    // fades to 0 for vivid ones.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a;
    const double a2 = (1 + g) * y.a;
    const double c1p = std::hypot(a1, x.b);
    const double c2p = std::hypot(a2, y.b);
    const double h1 = HueDegrees(x.b, a1);
    const double h2 = HueDegrees(y.b, a2);
    const bool achromatic = c1p * c2p == 0;

    double dh = 0;
    if (!achromatic) {
        // Takes the shorter way round the circle: from hue 350 to 10 the difference is -340, which
        // becomes 20.
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = y.l - x.l;
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    const double lMean = (x.l + y.l) / 2;
    const double cMean = (c1p + c2p) / 2;
    // If one colour is grey its hue is 0, so the plain sum is the other colour's hue.
    double hMean = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            // Hues more than 180 apart are averaged across 0: 340 and 10 give 355, not 175.
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMean, 7);
    const double rC = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    // Smallest at lightness 50, so the same step in lightness counts for less near black or white.
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cMean;
    const double sH = 1 + 0.015 * cMean * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double ColourDistance(const Rgb& a, const Rgb& b, Vision vision) {
    return Ciede2000(Seen(a, vision), Seen(b, vision));
}

}  // namespace levels
