/*
 * Draws the difficulty chart into an in-memory RGB image and saves it as a PNG. WriteCurvePlot
 * turns rates and seconds into pixel rows with rateY and timeY and hands the shapes to Canvas,
 * where lines and text too end up as filled rectangles. Later shapes paint over earlier ones, so
 * the order of the calls decides what stays visible: guides first, then bars, the time line, its
 * markers, the axis and the captions.
 */
#include "tools/levels/CurvePlot.h"

#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace levels {
namespace {

struct Colour {
    std::uint8_t r, g, b;
};

constexpr Colour kBackground{255, 255, 255};
constexpr Colour kInk{40, 40, 48};
constexpr Colour kGuide{200, 204, 212};
constexpr Colour kEasy{6, 146, 103};
constexpr Colour kHard{224, 153, 0};
constexpr Colour kTooHard{198, 79, 15};
constexpr Colour kTime{9, 105, 175};

// Limits of the bands the curve is tuned to.
constexpr double kHardFloor = 0.55;
constexpr double kEasyFloor = 0.75;
// Top of the time axis, level with a win rate of 100%. Longer times are drawn above the plot area,
// and far enough up they are clipped away.
constexpr double kMaxSeconds = 240;

class Canvas {
public:
    // The pixels start as zeros, which is black, so the background has to be painted before
    // anything else.
    Canvas(int width, int height) : _width(width), _height(height), _pixels(3u * width * height) {
        FillRect(0, 0, width, height, kBackground);
    }

    // x1 and y1 are exclusive. The rectangle is clipped to the canvas, so callers may pass
    // coordinates outside it, and an empty or reversed one draws nothing.
    void FillRect(int x0, int y0, int x1, int y1, Colour c) {
        for (int y = std::max(0, y0); y < std::min(_height, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(_width, x1); ++x) {
                // Rows lie one after another from the top, three bytes a pixel and no padding;
                // WritePng passes the matching stride of 3 * _width.
                std::uint8_t* p = &_pixels[3u * (static_cast<std::size_t>(y) * _width + x)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
        }
    }

    // A line `thickness` pixels wide, drawn as squares along it.
    void Line(double x0, double y0, double x1, double y1, int thickness, Colour c) {
        // About one square per pixel of length, so the line has no gaps. The minimum of 1 keeps a
        // line of zero length from dividing by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0))));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)) - thickness / 2;
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t)) - thickness / 2;
            FillRect(x, y, x + thickness, y + thickness, c);
        }
    }

    // Text with its top left at (x, y), each font pixel drawn `scale` pixels wide.
    void Text(int x, int y, const std::string& text, int scale, Colour c) {
        // Static to keep 64 KB off the stack, and overwritten by each call, so calls must not run
        // at the same time. At 64 bytes a quad it holds 1000 quads.
        static char buffer[64000];
        const int quads =
            stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof(buffer));
        for (int q = 0; q < quads; ++q) {
            // Four vertices of 16 bytes (x, y, z, colour) per quad, corners first and third.
            const float* v0 = reinterpret_cast<const float*>(buffer + 64 * q);
            const float* v2 = reinterpret_cast<const float*>(buffer + 64 * q + 32);
            FillRect(x + static_cast<int>(v0[0] * scale), y + static_cast<int>(v0[1] * scale),
                     x + static_cast<int>(v2[0] * scale), y + static_cast<int>(v2[1] * scale), c);
        }
    }

    // Needs the same `scale` as the matching Text call, or text aligned by this width is
    // misplaced.
    static int TextWidth(const std::string& text, int scale) {
        return stb_easy_font_width(const_cast<char*>(text.c_str())) * scale;
    }

    std::string WritePng(const std::filesystem::path& path) const {
        if (!stbi_write_png(path.string().c_str(), _width, _height, 3, _pixels.data(), 3 * _width))
            return path.string() + ": cannot write the plot";
        return "";
    }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

// Each limit belongs to the better band: exactly 0.55 is amber and exactly 0.75 is green.
Colour BandColour(double winRate) {
    if (winRate < kHardFloor) return kTooHard;
    return winRate < kEasyFloor ? kHard : kEasy;
}

}  // namespace

std::string WriteCurvePlot(const std::vector<CurvePoint>& points, const std::filesystem::path& path) {
    constexpr int kWidth = 1400;
    constexpr int kHeight = 560;
    constexpr int kLeft = 90;
    constexpr int kRight = 110;
    constexpr int kTop = 60;
    constexpr int kBottom = 70;
    constexpr int kPlotHeight = kHeight - kTop - kBottom;
    Canvas canvas(kWidth, kHeight);
    // At least 1, so an empty list still gives a finite step and a chart with axes but no bars.
    // The plot is 1200 pixels wide, so 40 levels get 30 each.
    const int count = std::max<int>(1, static_cast<int>(points.size()));
    const double step = static_cast<double>(kWidth - kLeft - kRight) / count;
    // Pixel rows count downwards, hence 1 - rate: a rate of 1 lands on row 60 and a rate of 0 on
    // row 490.
    const auto rateY = [&](double rate) { return kTop + kPlotHeight * (1 - rate); };
    const auto timeY = [&](double seconds) { return kTop + kPlotHeight * (1 - seconds / kMaxSeconds); };

    for (double rate : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const int y = static_cast<int>(rateY(rate));
        canvas.FillRect(kLeft, y, kWidth - kRight, y + 1, kGuide);
        const std::string label = std::to_string(static_cast<int>(rate * 100)) + "%";
        canvas.Text(kLeft - 12 - Canvas::TextWidth(label, 2), y - 6, label, 2, kEasy);
    }
    // Steps of 60 out of 240 seconds fall on the same heights as the 25% guides, so one set of
    // lines serves both axes.
    for (int seconds = 0; seconds <= static_cast<int>(kMaxSeconds); seconds += 60) {
        canvas.Text(kWidth - kRight + 12, static_cast<int>(timeY(seconds)) - 6,
                    std::to_string(seconds) + " s", 2, kTime);
    }
    // The hard band's limits, dashed.
    for (double rate : {kHardFloor, kEasyFloor}) {
        const int y = static_cast<int>(rateY(rate));
        for (int x = kLeft; x < kWidth - kRight; x += 14) canvas.FillRect(x, y - 1, x + 8, y + 1, kHard);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        // Leaves 15% of the step free on either side. With 30 pixels a level, the first bar runs
        // from 94 to 115.
        const int x0 = kLeft + static_cast<int>(step * static_cast<double>(i) + 0.15 * step);
        const int x1 = kLeft + static_cast<int>(step * static_cast<double>(i + 1) - 0.15 * step);
        canvas.FillRect(x0, static_cast<int>(rateY(p.winRate)), x1, kTop + kPlotHeight,
                        BandColour(p.winRate));
        // The label shows p.level, but the place comes from the index, so levels absent from the
        // list leave no gap.
        if (p.level == 1 || p.level % 5 == 0) {
            const std::string label = std::to_string(p.level);
            canvas.Text((x0 + x1 - Canvas::TextWidth(label, 2)) / 2, kTop + kPlotHeight + 10, label, 2, kInk);
        }
    }
    // Joins the middles of neighbouring bars. Writing i + 1 < size() avoids size() - 1, which
    // would wrap round to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        canvas.Line(kLeft + step * (static_cast<double>(i) + 0.5), timeY(points[i].gameSeconds),
                    kLeft + step * (static_cast<double>(i) + 1.5), timeY(points[i + 1].gameSeconds), 3,
                    kTime);
    }
    // The markers make a single level's time visible, since one point alone has no line.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = kLeft + static_cast<int>(step * (static_cast<double>(i) + 0.5));
        const int y = static_cast<int>(timeY(points[i].gameSeconds));
        canvas.FillRect(x - 4, y - 4, x + 5, y + 5, kTime);
    }
    canvas.FillRect(kLeft, kTop + kPlotHeight, kWidth - kRight, kTop + kPlotHeight + 2, kInk);
    // The percentages are typed out here, so they have to change along with kHardFloor and
    // kEasyFloor.
    canvas.Text(kLeft, 18, "Win rate per level (bars: green 75-100%, amber 55-75%, red below)", 2, kInk);
    const std::string time = "mean game time (line)";
    canvas.Text(kWidth - kRight - Canvas::TextWidth(time, 2), 18, time, 2, kTime);
    canvas.Text(kWidth / 2 - Canvas::TextWidth("level", 2) / 2, kHeight - 28, "level", 2, kInk);
    return canvas.WritePng(path);
}

}  // namespace levels
