/*
 * Draws the home-screen icons, from a fixed table of names, sizes and shapes to a finished canvas
 * for one entry. MakeAppIcon measures in icon units, so one set of numbers serves 180, 192 and 512
 * pixels. It paints from back to front: background, then each block's shadow, body and highlight.
 */
#include "tools/icongen/AppIcons.h"

namespace icongen {

std::span<const AppIconRecipe> AppIconRecipes() {
    static constexpr AppIconRecipe kRecipes[] = {
        {"icon-192", 192, AppIconShape::Rounded},
        {"icon-512", 512, AppIconShape::Rounded},
        {"icon-maskable-512", 512, AppIconShape::FullBleed},
        {"apple-touch-icon", 180, AppIconShape::FullBleed},
    };
    return kRecipes;
}

IconCanvas MakeAppIcon(const AppIconRecipe& recipe) {
    IconCanvas canvas(recipe.size);
    const bool fullBleed = recipe.shape == AppIconShape::FullBleed;
    const Shape background = RoundedBox({0, 0}, {1, 1}, fullBleed ? 0.0f : 0.36f);
    canvas.Paint(background, Hex(0x2E4AA8));
    // The lighter upper half is cut by the background, or its square top corners would show
    // outside the rounded ones.
    canvas.Paint(Intersect(background, RoundedBox({0, 0.5f}, {1, 0.5f}, 0.0f)), Hex(0x3A5BC7));
    // The stack sits in the safe circle a launcher keeps whatever shape it cuts.
    const float scale = fullBleed ? 0.72f : 0.86f;
    const struct {
        float y;
        std::uint32_t colour, light;
    } kBlocks[] = {{-0.5f, 0x3CC47C, 0x7BE0A8}, {0.0f, 0xFFC93C, 0xFFE08A}, {0.5f, 0xE84545, 0xF38A8A}};
    for (const auto& block : kBlocks) {
        const Vec2 centre{0, block.y * scale};
        // At scale 0.72 the outermost corner lies at (0.374, 0.518), about 0.64 from the middle.
        const Vec2 half{0.52f * scale, 0.22f * scale};
        canvas.PaintSoft(Moved(RoundedBox(centre, half, 0.08f * scale), {0, -0.04f * scale}), Hex(0x000000, 0.3f),
                         0.06f * scale);
        canvas.Paint(RoundedBox(centre, half, 0.08f * scale), Hex(block.colour));
        canvas.Paint(RoundedBox({centre.x, centre.y + 0.12f * scale}, {0.44f * scale, 0.05f * scale}, 0.05f * scale),
                     Hex(block.light));
    }
    return canvas;
}

}  // namespace icongen
