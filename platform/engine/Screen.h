#pragma once

namespace engine {

// The drawable size in pixels. The backend sets it from the window; headless runs keep a phone's size.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float dpi() { return _dpi; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    static void SetDpi(float dpi) { _dpi = dpi; }

private:
    static inline int _width = 540;
    static inline int _height = 1170;
    static inline float _dpi = 160.0f;
};

}  // namespace engine
