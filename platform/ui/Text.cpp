#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/FontService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFrame.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Utf8Text.h"

namespace engine {
namespace {

// Glyphs are drawn at a few sizes only, so a label whose scale is tweened does not fill the atlas.
int BakedPixelSize(float pixels) {
    // Rounds up, so a glyph is normally shrunk rather than enlarged: 30 pixels bake at 32, 70 at
    // 80. The clamp then holds the result within 6 to 192.
    const float step = pixels <= 64 ? 4.0f : 16.0f;
    return static_cast<int>(std::clamp(std::ceil(pixels / step) * step, 6.0f, 192.0f));
}

// How far the laid-out lines must shrink to fit the rectangle: 1 or more when they fit already.
float FitRatio(const TextLayout& layout, const UiRect& rect) {
    float widest = 0;
    for (const TextLine& line : layout.lines()) widest = std::max(widest, line.width);
    float fit = 1.0f;
    if (widest > rect.width && widest > 0) fit = std::min(fit, rect.width / widest);
    if (layout.height() > rect.height && layout.height() > 0)
        fit = std::min(fit, rect.height / layout.height());
    return fit;
}

}  // namespace

void Text::OnCreate() {
    Graphic::OnCreate();
    if (!textKey.empty()) SetKey(textKey, std::move(_arguments));
}

void Text::SetKey(std::string key, TextArguments arguments) {
    textKey = std::move(key);
    _arguments = std::move(arguments);
    TextTable& table = Engine::Current()->Service<TextTable>();
    table.Follow(*this);
    ShowKeyText();
}

void Text::SetPlainText(std::string shown) {
    textKey.clear();
    _arguments.clear();
    text = std::move(shown);
}

void Text::ShowKeyText() {
    if (!textKey.empty()) text = Engine::Current()->Service<TextTable>().Get(textKey, _arguments);
}

std::string Text::shownText() const {
    if (!richText) return text;
    std::u32string shown;
    for (const TextRun& run : ParseRichText(text)) shown += run.text;
    return EncodeUtf8(shown);
}

const TextLayout& Text::Layout() {
    const TextStyle style{fontSize, bold, alignment, wrap, lineSpacing};
    const UiRect rect = rectTransform().rect();
    if (_laidOut && _laidOut->text == text && _laidOut->style == style && _laidOut->richText == richText &&
        _laidOut->shrinkToFit == shrinkToFit && _laidOut->rect == rect) {
        return _layout;
    }
    LayoutKey key{text, style, richText, shrinkToFit, rect};
    FontService& fonts = Engine::Current()->Service<FontService>();
    const std::vector<TextRun> runs =
        richText ? ParseRichText(text) : std::vector<TextRun>{TextRun{DecodeUtf8(text)}};
    _layout = TextLayout::Build(runs, key.style, key.rect, fonts);
    // Glyph advances grow with the size, so the overflow's ratio gives the size that fits; a second try
    // covers what rounding and line breaks leave over.
    TextStyle shrunk = key.style;
    for (int attempt = 0; shrinkToFit && attempt < 3; ++attempt) {
        const float fit = FitRatio(_layout, rect);
        if (fit >= 1.0f) break;
        shrunk.fontSize *= fit * 0.98f;
        _layout = TextLayout::Build(runs, shrunk, key.rect, fonts);
    }
    _laidOut = std::move(key);
    return _layout;
}

void Text::AppendQuads(UiDrawList& list) {
    const Color base = drawColor();
    const TextLayout& layout = Layout();
    if (layout.glyphs().empty()) return;
    FontService& fonts = Engine::Current()->Service<FontService>();
    GlyphAtlas& atlas = fonts.atlas();
    const ScreenFrame frame = ScreenFrame::Of(transform());
    const float unitToPixel = frame.scaleY();
    if (unitToPixel <= 0) return;
    const float rotation = frame.rotationDegrees();
    for (const PlacedGlyph& g : layout.glyphs()) {
        const FontFace face = fonts.FaceFor(g.codepoint, g.bold);
        if (!face.font) return;
        const int baked = BakedPixelSize(g.size * unitToPixel);
        const AtlasGlyph* entry = atlas.Get(*face.font, face.id, g.codepoint, baked);
        if (!entry || entry->width == 0) continue;
        // A marked-up colour replaces the label's, but the label's alpha still fades it.
        const Color c = g.color ? Color{g.color->r, g.color->g, g.color->b, g.color->a * base.a} : base;
        if (c.a <= 0) continue;
        // Baked pixels back to local units, then onto the screen through the element's frame.
        const float unitsPerBaked = g.size / static_cast<float>(baked);
        const float left = g.x + static_cast<float>(entry->left) * unitsPerBaked;
        const float top = g.baseline + static_cast<float>(entry->top) * unitsPerBaked;
        const float w = static_cast<float>(entry->width) * unitsPerBaked;
        const float h = static_cast<float>(entry->height) * unitsPerBaked;
        const Vector2 center = frame.ToScreen({left + w * 0.5f, top - h * 0.5f});
        UiQuad quad;
        quad.width = w * frame.scaleX();
        quad.height = h * unitToPixel;
        quad.x = center.x - quad.width * 0.5f;
        quad.y = center.y - quad.height * 0.5f;
        if (rotation == 0 && baked == static_cast<int>(g.size * unitToPixel)) {
            // Upright glyphs at their baked size land on whole pixels, as they were drawn.
            quad.x = std::round(quad.x);
            quad.y = std::round(quad.y);
        }
        quad.rotationDegrees = rotation;
        quad.color = c;
        quad.glyph = true;
        const float aw = static_cast<float>(atlas.atlas().width),
                    ah = static_cast<float>(atlas.atlas().height);
        quad.u0 = static_cast<float>(entry->x) / aw;
        quad.v0 = static_cast<float>(entry->y) / ah;
        quad.u1 = static_cast<float>(entry->x + entry->width) / aw;
        quad.v1 = static_cast<float>(entry->y + entry->height) / ah;
        list.quads.push_back(std::move(quad));
    }
}

}  // namespace engine
