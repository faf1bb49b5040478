#pragma once

#include <array>
#include <optional>
#include <string>

namespace levels {

// An sRGB colour with channels in 0..1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// How a player sees colours: with normal vision, or with one kind of dichromacy at full severity.
enum class Vision { Normal, Deuteranopia, Protanopia };
inline constexpr std::array<Vision, 3> kVisions = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia};
const char* VisionName(Vision vision);

// "#RRGGBB" or "#RRGGBBAA" (alpha ignored); empty for anything else.
std::optional<Rgb> ParseHexColour(const std::string& text);

// The CIEDE2000 colour difference of two colours as a player with `vision` sees them. Dichromacy is
// simulated with the matrices of Machado, Oliveira and Fernandes (2009) at severity 1, applied in linear
// RGB; the colours are then compared in CIELAB under D65.
double ColourDistance(const Rgb& a, const Rgb& b, Vision vision);

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};
double Ciede2000(const Lab& x, const Lab& y);

}  // namespace levels
