/*
 * Opens an SDL window with a GL context and keeps Screen in step with it. Open starts SDL's video,
 * then tries Create for OpenGL ES 3.0 and again for GL 3.3 core. Afterwards PollEvents feeds the
 * event pump and measures the window again when its size changed, while Present applies the vsync
 * setting and swaps. A headless window has no SDL window, and the methods that need one do
 * nothing.
 */
#include "platform/backend/sdl/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace engine {
namespace {

// The window keeps this share of a display that is too short for it, leaving room for title bar and panels.
constexpr float kDisplayShare = 0.9f;

// SDL keeps only its latest message, so this is called straight after the failing call, before any
// cleanup can replace it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    std::unique_ptr<Window> window(new Window());
    window->_pixelRatio = settings.pixelRatio;
    // Returns before SDL is touched: _window stays null and _videoStarted false, so the destructor
    // has nothing to shut down.
    if (settings.headless) return window;
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches are read as finger events; SDL must not invent touches from the mouse as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Every way up: the game lays itself out for upright and sideways screens alike.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("SDL could not start its video");
        return nullptr;
    }
    // Set only once the start succeeded, so that the destructor's SDL_QuitSubSystem pairs with it,
    // also when Open fails later on.
    window->_videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Asks which driver really runs, because the environment can choose one as well as the
    // setting.
    window->_offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    std::string esError = "not tried";
    // A failed Create leaves neither window nor context behind, so the second attempt can start
    // from nothing. Both reasons are kept for the final message.
    if (settings.allowGles && window->Create(settings, true, esError)) return window;
    std::string coreError;
    if (window->Create(settings, false, coreError)) {
        if (settings.allowGles)
            Debug::Log("OpenGL ES 3.0 is not available (" + esError + "); using GL 3.3 core");
        return window;
    }
    error = "no OpenGL ES 3.0 context (" + esError + ") and no GL 3.3 core context (" + coreError + ")";
    return nullptr;
}

Window::~Window() {
    Destroy();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::Create(const WindowSettings& settings, bool gles, std::string& error) {
    // GL attributes are global to SDL and must be set before the window is created. The reset
    // drops those of the earlier attempt.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    if (!gles) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = std::max(settings.width, 1), height = std::max(settings.height, 1);
    SDL_Rect usable;
    // Only height decides, and both sides shrink by one factor to keep the shape. A 432 by 936
    // window on a display with 800 usable points gets 0.9 * 800 / 936, about 0.77, and becomes
    // roughly 332 by 720.
    if (!_offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && height > usable.h) {
        const float scale = kDisplayShare * static_cast<float>(usable.h) / static_cast<float>(height);
        width = static_cast<int>(static_cast<float>(width) * scale);
        height = static_cast<int>(static_cast<float>(height) * scale);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!_window) {
        error = SdlError("no window");
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = SdlError("no context");
        Destroy();
        return false;
    }
    _gles = gles;
    MakeCurrent();
    // A new context has its own swap interval. -1 equals neither 0 nor 1, so the next call can't
    // take its early return.
    _swapInterval = -1;
    ApplySwapInterval();
    UpdateScreenSize();
    return true;
}

void Window::Destroy() {
    // The context goes before the window it was made for. Nulling both makes a second call
    // harmless, as when Create has failed and the destructor runs.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
}

void Window::MakeCurrent() {
    if (_window) SDL_GL_MakeCurrent(_window, _context);
}

void Window::PollEvents() {
    if (!_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Measured inside the loop, so that later events of the same batch are mapped with the new
        // geometry.
        if (_events.Handle(event, _geometry)) UpdateScreenSize();
    }
}

void Window::Present() {
    if (!_window) return;
    ApplySwapInterval();
    SDL_GL_SwapWindow(_window);
}

void Window::ApplySwapInterval() {
    // Present asks this before each swap, so a changed vSyncCount takes effect with the next
    // frame. Counts above 1 act as 1.
    const int wanted = Application::vSyncCount > 0 ? 1 : 0;
    if (wanted == _swapInterval) return;
    _swapInterval = wanted;
    // The offscreen driver accepts any interval but has no display to wait for.
    _vsyncActive = wanted == 1 && SDL_GL_SetSwapInterval(1) == 0 && !_offscreen;
    if (wanted == 0) SDL_GL_SetSwapInterval(0);
}

void Window::Resize(int width, int height, float pixelRatio) {
    _pixelRatio = pixelRatio;
    if (_window) SDL_SetWindowSize(_window, std::max(width, 1), std::max(height, 1));
    UpdateScreenSize();
}

void Window::UpdateScreenSize() {
    if (!_window) return;
    SDL_GetWindowSize(_window, &_geometry.width, &_geometry.height);
    SDL_GL_GetDrawableSize(_window, &_geometry.drawableWidth, &_geometry.drawableHeight);
    Screen::SetSize(_geometry.drawableWidth, _geometry.drawableHeight);
    // A positive ratio from the settings or Resize wins. Otherwise a window 432 points wide with
    // 864 drawable pixels gets 2.
    Screen::SetPixelRatio(_pixelRatio > 0 ? _pixelRatio
                                          : static_cast<float>(_geometry.drawableWidth) /
                                                static_cast<float>(std::max(_geometry.width, 1)));
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        // SDL reports the display's dots per inch of points; the screen counts drawable pixels.
        Screen::SetDpi(dpi * static_cast<float>(_geometry.drawableWidth) /
                       static_cast<float>(std::max(_geometry.width, 1)));
    }
}

}  // namespace engine
