#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

// A coloured rectangle, optionally textured with a sprite, rounded, or filled part-way.
class Image : public Graphic {
public:
    // An image file under the data folder; empty draws the plain colour.
    std::string sprite;
    UiFill fillMethod = UiFill::None;
    float fillAmount = 1;
    // Reference units; rounded panels and buttons.
    float cornerRadius = 0;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("cornerRadius", cornerRadius);
    }

    void AppendQuads(UiDrawList& list) override;
};

}  // namespace engine
