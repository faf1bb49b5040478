/*
 * Formats a recorded haptic request as one line of text, where kind decides which fields are
 * written; the others are left out even if they hold values.
 */
#include "platform/haptics/HapticEvent.h"

#include <sstream>

namespace engine {

std::string HapticEvent::Describe() const {
    std::ostringstream text;
    switch (kind) {
        case HapticEventKind::Preset:
            text << "preset " << HapticPresetName(preset);
            break;
        case HapticEventKind::Constant:
            text << "constant intensity " << intensity << " sharpness " << sharpness << " duration "
                 << duration;
            break;
        case HapticEventKind::Stop:
            text << "stop";
            break;
    }
    return text.str();
}

}  // namespace engine
