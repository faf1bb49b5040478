#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"

namespace engine {

// A face text is set in, with the number the glyph atlas knows it by.
struct FontFace {
    const Font* font = nullptr;
    int id = 0;
};

// The faces text is set in and the atlas their glyphs are drawn into. The shared regular and bold faces
// come from the data folder's fonts/ (the build copies them there) or, for runs from the source tree,
// from the system's DejaVu folder. A language with a font of its own puts its two faces in front of
// them; the shared faces still draw what the language's lack (typed names, debug texts).
class FontService : public EngineService {
public:
    FontService();
    ~FontService() override;

    // Sets text in the faces of `folder` under the data folder ("fonts/ja": Regular.otf and Bold.otf)
    // in front of the shared ones; an empty path goes back to the shared faces alone. False, keeping the
    // faces there were, with a log line, when the folder's faces cannot be loaded.
    bool UseLanguageFaces(const std::filesystem::path& folder);

    // The first face, of the weight asked for, that has a glyph for `codepoint`; when none has, the first
    // face (whose missing-glyph box it draws). A face without a bold weight falls back to the regular one;
    // font is nullptr when no font could be loaded at all.
    FontFace FaceFor(char32_t codepoint, bool bold) const;
    // Some face has a glyph for `codepoint`, or it is one that draws nothing (a space, a line break).
    bool Draws(char32_t codepoint, bool bold) const;
    GlyphAtlas& atlas() { return _atlas; }

private:
    struct Pair {
        int regular = -1, bold = -1;  // indexes into _faces, -1 for none
    };
    // The faces of one weight in the order they are asked for a glyph.
    struct Chain {
        std::array<FontFace, 2> faces;
        std::size_t count = 0;
    };
    int Add(std::unique_ptr<Font> font);
    Chain ChainOf(bool bold) const;

    std::vector<std::unique_ptr<Font>> _faces;
    Pair _shared;
    Pair _language;
    std::map<std::filesystem::path, Pair> _languageFaces;
    GlyphAtlas _atlas;
};

}  // namespace engine
