#include "tools/icongen/Icons.h"

#include <utility>

namespace icongen {

namespace {

void Shadow(IconCanvas& canvas, const Shape& shape) {
    canvas.PaintSoft(Moved(shape, {0, -0.05f}), Hex(0x000000, 0.25f), 0.08f);
}

// The star both star icons share, so a fill lies exactly over its outline.
Shape StarShape(float inset) {
    return Star({0, -0.06f}, 0.9f - inset, 0.44f - inset * 0.5f, 0.08f);
}

}  // namespace

IconCanvas MakeMoney() {
    IconCanvas canvas;
    Shadow(canvas, Circle({0, 0}, 0.86f));
    canvas.Paint(Circle({0, 0}, 0.86f), Hex(0xE39B00));
    canvas.Paint(Circle({0, 0.02f}, 0.72f), Hex(0xFFC93C));
    canvas.Paint(Outline(Circle({0, 0.02f}, 0.6f), 0.045f), Hex(0xF0AA10));
    // The dollar sign: an S of two arcs meeting in the middle, and its bar.
    const Shape dollar =
        Union(Union(Arc({0, 0.2f}, 0.19f, 0.12f, 145, 250), Arc({0, -0.18f}, 0.19f, 0.12f, -35, 250)),
              Capsule({0, -0.5f}, {0, 0.54f}, 0.055f));
    canvas.Paint(dollar, Hex(0xC77C00));
    canvas.Paint(Arc({0, 0.02f}, 0.79f, 0.045f, 128, 64), Hex(0xFFFFFF, 0.55f));
    return canvas;
}

IconCanvas MakeStarOutline() {
    IconCanvas canvas;
    canvas.Paint(StarShape(0), Hex(0x3A4262));
    canvas.Paint(StarShape(0.12f), Hex(0x5C6788));
    return canvas;
}

IconCanvas MakeStarFill() {
    IconCanvas canvas;
    canvas.Paint(StarShape(0), Hex(0xF59E00));
    canvas.Paint(StarShape(0.12f), Hex(0xFFD23F));
    canvas.Paint(Intersect(StarShape(0.12f), Circle({-0.32f, 0.42f}, 0.6f)), Hex(0xFFE9A3, 0.7f));
    return canvas;
}

IconCanvas MakeHand() {
    // A hand pointing down, drawn as a hand pointing up turned half round: its fingertip, the bottom centre
    // of the finger at about (0.1, -0.86), is the picture's pivot. The hand stands above what it points at,
    // so it never hides the block it shows and a button at the bottom of the screen never cuts it off.
    auto down = [](Shape shape) { return Rotated(std::move(shape), {0, 0}, 180); };
    const Shape finger = down(Capsule({-0.1f, 0.05f}, {-0.1f, 0.72f}, 0.14f));
    const Shape folded[] = {down(Capsule({0.04f, 0.02f}, {0.3f, 0.02f}, 0.13f)),
                            down(Capsule({0.06f, -0.21f}, {0.34f, -0.21f}, 0.13f)),
                            down(Capsule({0.08f, -0.43f}, {0.3f, -0.43f}, 0.12f))};
    const Shape palm = down(RoundedBox({0.05f, -0.28f}, {0.33f, 0.34f}, 0.2f));
    const Shape thumb = down(Capsule({-0.22f, -0.2f}, {-0.46f, 0.06f}, 0.12f));
    Shape hand = Union(Union(finger, palm), thumb);
    for (const Shape& f : folded) {
        hand = Union(hand, f);
    }
    const Shape cuff = down(RoundedBox({0.05f, -0.76f}, {0.3f, 0.11f}, 0.05f));
    const Color ink = Hex(0x2B2D42);

    IconCanvas canvas;
    Shadow(canvas, Union(hand, cuff));
    canvas.Paint(Union(Outline(hand, 0.09f), hand), ink);
    canvas.Paint(hand, Hex(0xFFFFFF));
    for (const Shape& f : folded) {
        canvas.Paint(Intersect(Outline(f, 0.04f), Subtract(hand, finger)), ink);
    }
    canvas.Paint(Union(Outline(cuff, 0.09f), cuff), ink);
    canvas.Paint(cuff, Hex(0x4DA3FF));
    return canvas;
}

IconCanvas MakePanel() {
    // 24 px corners: slice it 32 px in from every side.
    IconCanvas canvas;
    canvas.Paint(RoundedBox({0, 0}, {1, 1}, 0.375f), Hex(0xFFFFFF));
    return canvas;
}

}  // namespace icongen
