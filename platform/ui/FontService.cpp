#include "platform/ui/FontService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

std::unique_ptr<Font> LoadFace(const char* file) {
    std::string error;
    const std::filesystem::path shipped = Application::dataPath() / "fonts" / file;
    if (std::filesystem::exists(shipped)) {
        if (auto font = Font::Load(shipped, error)) return font;
    } else if (auto font = Font::Load(kSystemFonts / file, error)) {
        return font;
    }
    Debug::LogError("No font for text: " + error);
    return nullptr;
}
}  // namespace

FontService::FontService() : _regular(LoadFace("DejaVuSans.ttf")), _bold(LoadFace("DejaVuSans-Bold.ttf")) {}

FontService::~FontService() = default;

const Font* FontService::Face(bool bold) const {
    return bold && _bold ? _bold.get() : _regular.get();
}

}  // namespace engine
