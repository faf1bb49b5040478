#include "platform/ui/FontService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

std::unique_ptr<Font> LoadFace(const char* file) {
    // A shipped file that is broken is reported rather than quietly replaced by the system's.
    const std::filesystem::path shipped = Application::dataPath() / "fonts" / file;
    const std::filesystem::path path = std::filesystem::exists(shipped) ? shipped : kSystemFonts / file;
    std::string error;
    if (auto font = Font::Load(path, error)) return font;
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
