#pragma once

namespace engine {

// Pixels at each edge that notches, rounded corners and home bars cover; the UI stays inside them.
struct SafeAreaInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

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
    static const SafeAreaInsets& safeAreaInsets() { return _insets; }
    static void SetSafeAreaInsets(const SafeAreaInsets& insets) { _insets = insets; }

private:
    static inline int _width = 540;
    static inline int _height = 1170;
    static inline float _dpi = 160.0f;
    static inline SafeAreaInsets _insets;
};

}  // namespace engine
