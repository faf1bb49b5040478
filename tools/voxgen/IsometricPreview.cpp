/*
 * Draws a voxel model from two sides, next to each other in one RGBA image, and saves it as PNG.
 * The constructor does all the drawing, one DrawView call per side, so WritePng only encodes
 * finished pixels. A view sorts the voxels from far to near, fits the model into an oversized
 * canvas, paints the visible faces as flat quads and averages the canvas down. There is no depth
 * buffer: nearer faces hide farther ones only because they are painted later.
 */
#include "tools/voxgen/IsometricPreview.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace voxgen {

namespace {

// Each output pixel averages 3 x 3 canvas pixels, which smooths the edges of the faces.
constexpr int kSupersample = 3;
constexpr std::uint8_t kBackground[3] = {232, 236, 242};

struct Point {
    float u;
    float v;
};

struct Face {
    std::array<int, 3> normal;  // the axis the face looks along
    float shade;
};

// Light from above and a little from the right; the three faces a view sees.
constexpr Face kFaces[] = {{{0, 1, 0}, 1.0f}, {{0, 0, 1}, 0.82f}, {{1, 0, 0}, 0.66f}, {{-1, 0, 0}, 0.66f}};

class Canvas {
public:
    Canvas(int size) : _size(size), _pixels(static_cast<std::size_t>(size) * size * 3) {
        for (std::size_t i = 0; i < _pixels.size(); ++i) {
            _pixels[i] = static_cast<float>(kBackground[i % 3]);
        }
    }

    // Convex quad, corners in order.
    void FillQuad(const std::array<Point, 4>& quad, const float color[3]) {
        float minU = quad[0].u, maxU = quad[0].u, minV = quad[0].v, maxV = quad[0].v;
        for (const Point& p : quad) {
            minU = std::min(minU, p.u);
            maxU = std::max(maxU, p.u);
            minV = std::min(minV, p.v);
            maxV = std::max(maxV, p.v);
        }
        // The box is clamped to the canvas, so a quad that reaches outside cannot index beyond the
        // pixels.
        const int x0 = std::max(0, static_cast<int>(std::floor(minU)));
        const int x1 = std::min(_size - 1, static_cast<int>(std::ceil(maxU)));
        const int y0 = std::max(0, static_cast<int>(std::floor(minV)));
        const int y1 = std::min(_size - 1, static_cast<int>(std::ceil(maxV)));
        // Its sign tells which way the corners wind. Multiplying by it in the edge test accepts
        // both directions, which the mirrored views and differing axes produce.
        const float area = Cross(quad[0], quad[1], quad[2]);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Tests the centre of the pixel, not its corner.
                const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                bool inside = true;
                for (int e = 0; e < 4 && inside; ++e) {
                    // Zero counts as inside, so a centre on an edge shared by two faces is painted
                    // by both and no gap shows between them.
                    inside = Cross(quad[e], quad[(e + 1) % 4], p) * area >= 0.0f;
                }
                if (inside) {
                    float* pixel = &_pixels[(static_cast<std::size_t>(y) * _size + x) * 3];
                    std::copy(color, color + 3, pixel);
                }
            }
        }
    }

    float At(int x, int y, int channel) const {
        return _pixels[(static_cast<std::size_t>(y) * _size + x) * 3 + channel];
    }

private:
    static float Cross(const Point& a, const Point& b, const Point& c) {
        return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    }

    int _size;
    std::vector<float> _pixels;
};

}  // namespace

// The fill of 255 makes the image opaque: DrawView writes the three colour channels and leaves
// alpha alone.
IsometricPreview::IsometricPreview(const engine::VoxModel& model)
    : _rgba(static_cast<std::size_t>(Width()) * Height() * 4, 255) {
    DrawView(model, 0);
    DrawView(model, 1);
}

void IsometricPreview::DrawView(const engine::VoxModel& model, int viewIndex) {
    // View direction towards the camera: (side, 1, 1) with side +1 (front-right) or -1 (front-left).
    const int side = viewIndex == 0 ? 1 : -1;
    const float s2 = std::sqrt(2.0f), s6 = std::sqrt(6.0f);
    // With side 1, a step along x moves the point 0.71 right and 0.41 down, and a step along y
    // moves it 0.82 up. With side -1, x leads right and up instead.
    auto project = [&](float x, float y, float z) {
        // right = (1, 0, -side) / √2, up = (-side, 2, -1) / √6; the image's rows grow downwards.
        return Point{(x - static_cast<float>(side) * z) / s2,
                     -(-static_cast<float>(side) * x + 2 * y - z) / s6};
    };

    std::vector<engine::Voxel> order = model.voxels;
    // The sum is the voxel's position along the direction to the camera, so the farthest come
    // first: with side 1, (0, 0, 0) at 0 is painted before (1, 1, 0) at 2. With side -1, a smaller
    // x is nearer.
    std::stable_sort(order.begin(), order.end(), [&](const engine::Voxel& a, const engine::Voxel& b) {
        return side * a.x + a.y + a.z < side * b.x + b.y + b.z;
    });

    // Fit the projected bounding box of the model into the view.
    float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    // The three bits of corner choose 0 or the full size on each axis: 5 is binary 101 and gives
    // (sizeX, 0, sizeZ).
    for (int corner = 0; corner < 8; ++corner) {
        const Point p = project(static_cast<float>((corner & 1) ? model.sizeX : 0),
                                static_cast<float>((corner & 2) ? model.sizeY : 0),
                                static_cast<float>((corner & 4) ? model.sizeZ : 0));
        minU = std::min(minU, p.u);
        maxU = std::max(maxU, p.u);
        minV = std::min(minV, p.v);
        maxV = std::max(maxV, p.v);
    }
    const int size = kViewSize * kSupersample;
    // One scale for both directions keeps the proportions. The larger extent fills 90% of the
    // canvas, leaving 5% free at each end.
    const float scale = 0.9f * static_cast<float>(size) / std::max(maxU - minU, maxV - minV);
    // The offsets move the middle of the projected box to the middle of the canvas.
    const float offsetU = 0.5f * static_cast<float>(size) - 0.5f * (minU + maxU) * scale;
    const float offsetV = 0.5f * static_cast<float>(size) - 0.5f * (minV + maxV) * scale;

    Canvas canvas(size);
    for (const engine::Voxel& voxel : order) {
        const engine::VoxColor& color = model.palette[voxel.colorIndex];
        for (const Face& face : kFaces) {
            // Skips the side face turned away from the camera, so three of the four faces are
            // drawn in each view.
            if (face.normal[0] != 0 && face.normal[0] != side) {
                continue;
            }
            // The face's four corners: fix the normal's axis on the far side, walk the other two.
            std::array<Point, 4> quad;
            const int axis = face.normal[0] != 0 ? 0 : (face.normal[1] != 0 ? 1 : 2);
            // The two axes that span the face: for the top face, axis 1 gives a = 2 and b = 0.
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            // Goes round the square so that neighbouring entries share an edge. FillQuad needs
            // that order; swapping two neighbours would make the outline cross itself.
            constexpr int kWalk[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) {
                float corner[3] = {static_cast<float>(voxel.x), static_cast<float>(voxel.y),
                                   static_cast<float>(voxel.z)};
                // A face looking along a positive axis lies at the voxel's coordinate plus 1, one
                // looking along a negative axis at the coordinate itself.
                corner[axis] += face.normal[axis] > 0 ? 1.0f : 0.0f;
                corner[a] += static_cast<float>(kWalk[k][0]);
                corner[b] += static_cast<float>(kWalk[k][1]);
                const Point p = project(corner[0], corner[1], corner[2]);
                quad[k] = {p.u * scale + offsetU, p.v * scale + offsetV};
            }
            const float shaded[3] = {static_cast<float>(color.r) * face.shade,
                                     static_cast<float>(color.g) * face.shade,
                                     static_cast<float>(color.b) * face.shade};
            canvas.FillQuad(quad, shaded);
        }
    }

    constexpr float kSamples = kSupersample * kSupersample;
    for (int y = 0; y < kViewSize; ++y) {
        for (int x = 0; x < kViewSize; ++x) {
            // Both views share each row of the image, and the second starts kViewSize pixels
            // further right.
            std::uint8_t* out = &_rgba[(static_cast<std::size_t>(y) * Width() +
                                        static_cast<std::size_t>(viewIndex) * kViewSize + x) *
                                       4];
            for (int channel = 0; channel < 3; ++channel) {
                float sum = 0;
                for (int sy = 0; sy < kSupersample; ++sy) {
                    for (int sx = 0; sx < kSupersample; ++sx) {
                        sum += canvas.At(x * kSupersample + sx, y * kSupersample + sy, channel);
                    }
                }
                // Rounds the mean of the nine samples to the nearest value instead of cutting it
                // down.
                out[channel] = static_cast<std::uint8_t>(std::lround(sum / kSamples));
            }
        }
    }
}

std::string IsometricPreview::WritePng(const std::filesystem::path& path) const {
    // The last argument is the row length in bytes: the rows are packed with four bytes per pixel.
    // A result of 0 means failure, which is returned as a message for the caller to show.
    if (stbi_write_png(path.string().c_str(), Width(), Height(), 4, _rgba.data(), Width() * 4) == 0) {
        return path.string() + ": cannot write the preview";
    }
    return {};
}

}  // namespace voxgen
