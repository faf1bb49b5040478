#pragma once

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextPattern.h"
#include "platform/ui/UiRect.h"

namespace engine {

// A text label: UTF-8 text with optional mark-up, set in the shipped sans-serif face, wrapped to the
// width of its rectangle. Sizes are reference units, like every length on a canvas. A label that names
// a key of the text table shows that key's text in the player's language, and follows a change of it.
class Text : public Graphic {
public:
    std::string text;
    // Empty for a label whose text is set as it is (debug texts, typed text).
    std::string textKey;
    float fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Reads <color>, <size>, <b> and <i> tags; off shows them as written.
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    // Sets the text smaller than fontSize, never larger, where it would overflow its rectangle: a
    // counter that grows to ten digits stays inside its box.
    bool shrinkToFit = false;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("textKey", textKey);
        v("fontSize", fontSize);
        v("bold", bold);
        v("alignment", alignment);
        v("richText", richText);
        v("wrap", wrap);
        v("lineSpacing", lineSpacing);
        v("shrinkToFit", shrinkToFit);
    }

    void OnCreate() override;

    // Shows the text table's text for `key` with its placeholders filled from `arguments`, now and at
    // every change of language.
    void SetKey(std::string key, TextArguments arguments = {});
    // Shows `shown` as it is, dropping the key.
    void SetPlainText(std::string shown);
    // Sets `text` from the key in the current language (nothing for a label without a key).
    void ShowKeyText();
    // The text as a player reads it: the mark-up's tags taken out.
    std::string shownText() const;

    // The number of lines the text is drawn in at the rectangle's current width (0 for no text).
    int lineCount() { return Layout().lineCount(); }
    // The height the lines take, in reference units.
    float preferredHeight() { return Layout().height(); }
    const TextLayout& Layout();

    void AppendQuads(UiDrawList& list) override;

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        bool richText = true;
        bool shrinkToFit = false;
        UiRect rect;
    };
    TextArguments _arguments;
    std::optional<LayoutKey> _laidOut;
    TextLayout _layout;
};

}  // namespace engine
