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
    // Device pixels per CSS pixel (the browser's devicePixelRatio; a HiDPI window's pixels per point): the
    // HUD sizes itself for fingers and eyes in CSS pixels.
    static float pixelRatio() { return _pixelRatio; }
    static void SetPixelRatio(float ratio) { _pixelRatio = ratio > 0 ? ratio : 1.0f; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    static void SetDpi(float dpi) { _dpi = dpi; }
    // Clearly wider than tall: the HUD goes along the sides and a level's model stands beside its board.
    static bool sideways() { return static_cast<float>(_width) > static_cast<float>(_height) * kSidewaysRatio; }
    static constexpr float kSidewaysRatio = 1.2f;
    static const SafeAreaInsets& safeAreaInsets() { return _insets; }
    static void SetSafeAreaInsets(const SafeAreaInsets& insets) { _insets = insets; }

private:
    static inline int _width = 540;
    static inline int _height = 1170;
    static inline float _dpi = 160.0f;
    static inline float _pixelRatio = 1.0f;
    static inline SafeAreaInsets _insets;
};

}  // namespace engine
