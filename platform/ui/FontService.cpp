/*
 * Loads the font faces and picks one for each character. The constructor adds the shared pair,
 * UseLanguageFaces loads or reuses a language's pair, and ChainOf puts that pair before the shared
 * one for FaceFor to search. Pairs hold indexes into _faces, which double as the face ids given
 * out.
 */
#include "platform/ui/FontService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// A null result is passed to Add, which turns it into index -1, so a missing font leaves a gap in
// the pair and the service still starts.
std::unique_ptr<Font> LoadShared(const char* file) {
    // A shipped file that is broken is reported rather than quietly replaced by the system's.
    const std::filesystem::path shipped = Application::dataPath() / "fonts" / file;
    const std::filesystem::path path = std::filesystem::exists(shipped) ? shipped : kSystemFonts / file;
    std::string error;
    if (auto font = Font::Load(path, error)) return font;
    Debug::LogError("No font for text: " + error);
    return nullptr;
}

bool DrawsNothing(char32_t codepoint) {
    return codepoint == U' ' || codepoint == U'\t' || codepoint == U'\n' || codepoint == U'\r' ||
           codepoint == U'\u00A0';
}
}  // namespace

FontService::FontService() {
    _shared.regular = Add(LoadShared("DejaVuSans.ttf"));
    _shared.bold = Add(LoadShared("DejaVuSans-Bold.ttf"));
}

FontService::~FontService() = default;

// Faces are appended and not removed, so an id keeps its meaning after a language change. The
// vector holds pointers, so its growth does not move the Font objects.
int FontService::Add(std::unique_ptr<Font> font) {
    if (!font) return -1;
    _faces.push_back(std::move(font));
    return static_cast<int>(_faces.size()) - 1;
}

bool FontService::UseLanguageFaces(const std::filesystem::path& folder) {
    if (folder.empty()) {
        _language = {};
        return true;
    }
    // A folder loaded before is switched to without reading its files or adding its faces again.
    if (const auto known = _languageFaces.find(folder); known != _languageFaces.end()) {
        _language = known->second;
        return true;
    }
    std::unique_ptr<Font> regular, bold;
    std::string error;
    regular = Font::Load(Application::dataPath() / folder / "Regular.otf", error);
    if (regular) bold = Font::Load(Application::dataPath() / folder / "Bold.otf", error);
    // Both faces must load before either is added, so a failure leaves _faces and _language as
    // they were.
    if (!regular || !bold) {
        Debug::LogError("The language's font cannot be used: " + error);
        return false;
    }
    Pair pair;
    pair.regular = Add(std::move(regular));
    pair.bold = Add(std::move(bold));
    _language = _languageFaces[folder] = pair;
    return true;
}

// With shared faces 0 and 1 and language faces 2 and 3, bold gives the chain 3, 1 and regular
// gives 2, 0. Pairs without a usable index are left out, so count may be 0.
FontService::Chain FontService::ChainOf(bool bold) const {
    Chain chain;
    for (const Pair& pair : {_language, _shared}) {
        const int index = bold && pair.bold >= 0 ? pair.bold : pair.regular;
        if (index >= 0) chain.faces[chain.count++] = {_faces[static_cast<std::size_t>(index)].get(), index};
    }
    return chain;
}

FontFace FontService::FaceFor(char32_t codepoint, bool bold) const {
    const Chain chain = ChainOf(bold);
    for (std::size_t i = 0; i < chain.count; ++i) {
        if (chain.faces[i].font->Has(codepoint)) return chain.faces[i];
    }
    // With an empty chain this is a default FontFace, whose font is null.
    return chain.faces[0];
}

bool FontService::Draws(char32_t codepoint, bool bold) const {
    if (DrawsNothing(codepoint)) return true;
    const FontFace face = FaceFor(codepoint, bold);
    // FaceFor falls back to the first face when none has the glyph, so the face must be asked
    // again.
    return face.font && face.font->Has(codepoint);
}

}  // namespace engine
