/*
 * Builds the white button glyphs from signed-distance shapes. Each maker joins its parts into a
 * single silhouette and hands it to Glyph, which paints the shadow and then the white shape on a
 * canvas of the default size. Joining first matters: painted one by one, a later part's shadow
 * would darken the white of an earlier one. Speaker, Phone and Shakes are shared, so an icon and
 * its "off" twin keep the same base shape.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "tools/icongen/Icons.h"

namespace icongen {

namespace {

IconCanvas Glyph(const Shape& shape) {
    IconCanvas canvas;
    canvas.PaintSoft(Moved(shape, {0, -0.05f}), Hex(0x000000, 0.28f), 0.08f);
    canvas.Paint(shape, Hex(0xFFFFFF));
    return canvas;
}

Shape Speaker() {
    return Union(RoundedBox({-0.47f, 0}, {0.15f, 0.2f}, 0.05f),
                 Polygon({{-0.4f, 0.2f}, {-0.02f, 0.52f}, {-0.02f, -0.52f}, {-0.4f, -0.2f}}, 0.04f));
}

Shape Phone() {
    return Union(Outline(RoundedBox({0, 0}, {0.27f, 0.5f}, 0.1f), 0.1f),
                 Capsule({-0.06f, -0.34f}, {0.06f, -0.34f}, 0.035f));
}

Shape Shakes() {
    Shape marks = Arc({0, 0}, 0.5f, 0.09f, 0, 40);
    // The first entry names std::array and so fixes the type the other two brace lists convert to;
    // its numbers must all be floats, as the element type is deduced from them. With the mark
    // above, radii 0.5 and 0.7 appear on the right (0) and on the left (180).
    for (const auto& [radius, facing, span] :
         {std::array{0.7f, 0.0f, 32.0f}, {0.5f, 180.0f, 40.0f}, {0.7f, 180.0f, 32.0f}}) {
        marks = Union(marks, Arc({0, 0}, radius, 0.09f, facing, span));
    }
    return marks;
}

// A diagonal stroke with a clear gap cut round it, so it reads as "off" over any glyph.
Shape StruckThrough(const Shape& glyph) {
    // The cut has radius 0.15 and the stroke 0.07, which leaves a gap of 0.08 on either side.
    const Vec2 from = {-0.62f, -0.62f}, to = {0.62f, 0.62f};
    return Union(Subtract(glyph, Capsule(from, to, 0.15f)), Capsule(from, to, 0.07f));
}

}  // namespace

IconCanvas MakePlus() {
    return Glyph(Union(Capsule({-0.55f, 0}, {0.55f, 0}, 0.16f), Capsule({0, -0.55f}, {0, 0.55f}, 0.16f)));
}

IconCanvas MakeSymbols() {
    // Four of the shapes the blocks can carry, two by two.
    return Glyph(Union(Union(Circle({-0.34f, 0.34f}, 0.24f), RoundedBox({0.34f, 0.34f}, {0.22f, 0.22f}, 0.03f)),
                       Union(Polygon({{-0.6f, -0.56f}, {-0.34f, -0.1f}, {-0.08f, -0.56f}}, 0.03f),
                             Star({0.34f, -0.34f}, 0.3f, 0.13f, 0.02f))));
}

IconCanvas MakeMotion() {
    // A ball running to the right with three speed lines behind it.
    Shape lines = Capsule({-0.78f, 0}, {-0.16f, 0}, 0.07f);
    for (const float y : {-0.3f, 0.3f}) lines = Union(lines, Capsule({-0.64f, y}, {-0.2f, y}, 0.07f));
    return Glyph(Union(Circle({0.3f, 0}, 0.34f), lines));
}

IconCanvas MakeUpgrade() {
    return Glyph(Union(Polygon({{-0.6f, 0.02f}, {0, 0.68f}, {0.6f, 0.02f}}, 0.07f),
                       RoundedBox({0, -0.32f}, {0.22f, 0.42f}, 0.08f)));
}

IconCanvas MakeRestart() {
    // An arc open at the upper right, with its arrowhead at the top end pointing clockwise.
    constexpr float kRadius = 0.5f, kEnd = 80.0f;
    const float angle = kEnd * std::numbers::pi_v<float> / 180.0f;
    const Vec2 radial = {std::cos(angle), std::sin(angle)};
    // The radial direction turned a quarter clockwise; at 80 degrees it is about (0.98, -0.17),
    // right and slightly down.
    const Vec2 tangent = {radial.y, -radial.x};
    const Vec2 end = {kRadius * radial.x, kRadius * radial.y};
    const auto at = [&](float along, float across) {
        return Vec2{end.x + along * tangent.x + across * radial.x,
                    end.y + along * tangent.y + across * radial.y};
    };
    const Shape head = Polygon({at(0.27f, 0), at(-0.06f, 0.26f), at(-0.06f, -0.26f)}, 0.03f);
    // Facing 80 + 140 = 220 and spanning 280, the arc runs from 80 to 360 degrees and leaves 0 to
    // 80 open.
    return Glyph(Union(Arc({0, 0}, kRadius, 0.19f, kEnd + 140.0f, 280.0f), head));
}

IconCanvas MakeGear() {
    Shape gear = Circle({0, 0}, 0.56f);
    for (int tooth = 0; tooth < 8; ++tooth) {
        // A tooth starts at 0.66 - 0.18 = 0.48, inside the body's radius of 0.56, so the two
        // always overlap.
        gear = Union(gear, Rotated(RoundedBox({0, 0.66f}, {0.14f, 0.18f}, 0.05f), {0, 0},
                                   45.0f * static_cast<float>(tooth)));
    }
    return Glyph(Subtract(gear, Circle({0, 0}, 0.24f)));
}

IconCanvas MakeSoundOn() {
    const Shape waves = Union(Arc({-0.02f, 0}, 0.3f, 0.11f, 0, 90), Arc({-0.02f, 0}, 0.56f, 0.11f, 0, 100));
    return Glyph(Moved(Union(Speaker(), waves), {0.05f, 0}));
}

IconCanvas MakeSoundOff() {
    const Shape cross = Union(Capsule({0.2f, -0.18f}, {0.56f, 0.18f}, 0.075f),
                              Capsule({0.2f, 0.18f}, {0.56f, -0.18f}, 0.075f));
    return Glyph(Moved(Union(Speaker(), cross), {0.04f, 0}));
}

IconCanvas MakeVibration() {
    return Glyph(Union(Phone(), Shakes()));
}

IconCanvas MakeVibrationOff() {
    return Glyph(StruckThrough(Union(Phone(), Shakes())));
}

}  // namespace icongen
