#pragma once

#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Voxel Sort";
    // Logical size in points: a portrait phone's 9 by 19.5. Shrunk to fit smaller displays.
    int width = 432;
    int height = 936;
    bool resizable = true;
    // SDL's offscreen video driver: the same frames, rendered without a display.
    bool offscreen = false;
    // No window and no GL at all; the engine runs and nothing is drawn.
    bool headless = false;
    // False skips OpenGL ES and goes straight to the GL 3.3 core fallback.
    bool allowGles = true;
    // Device pixels per CSS pixel the HUD sizes itself by; 0 takes the window's own (drawable pixels per
    // point on a HiDPI display).
    float pixelRatio = 0;
};

}  // namespace engine
