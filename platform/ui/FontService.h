#pragma once

#include <memory>

#include "platform/engine/EngineService.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"

namespace engine {

// The two faces text is set in and the atlas their glyphs are drawn into. The faces come from the data
// folder's fonts/ (the build copies them there) or, for runs from the source tree, from the system's
// DejaVu folder.
class FontService : public EngineService {
public:
    FontService();
    ~FontService() override;

    // The bold face falls back to the regular one; nullptr when no font could be loaded at all.
    const Font* Face(bool bold) const;
    GlyphAtlas& atlas() { return _atlas; }

private:
    std::unique_ptr<Font> _regular;
    std::unique_ptr<Font> _bold;
    GlyphAtlas _atlas;
};

}  // namespace engine
