#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/WindowSettings.h"

struct SDL_Window;

namespace engine {

// The game's window with its GL context (OpenGL ES 3.0, else GL 3.3 core), and the source of its input.
// The drawable size becomes Screen's size.
class Window {
public:
    // Opens the window and makes its context current; on failure returns null and says why in `error`.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool headless() const { return _window == nullptr; }
    bool isGles() const { return _gles; }
    const WindowGeometry& geometry() const { return _geometry; }
    // Focus lost or sent to the background, as told to the engine.
    bool applicationPaused() const { return _events.paused(); }
    // The swap waits for the display's refresh.
    bool vsyncActive() const { return _vsyncActive; }

    void MakeCurrent();
    // Pumps SDL's events into the running engine: pointers, keys, text, pause, resume and quit.
    void PollEvents();
    // Shows the rendered frame, following Application::vSyncCount.
    void Present();
    // Reads the drawable size again and hands it to Screen.
    void UpdateScreenSize();
    // Gives the window a new size in its own units (pixels on the offscreen driver) and the pixel ratio
    // the HUD sizes itself by (0: the window's own).
    void Resize(int width, int height, float pixelRatio);

private:
    Window() = default;
    bool Create(const WindowSettings& settings, bool gles, std::string& error);
    void Destroy();
    void ApplySwapInterval();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoStarted = false;
    bool _offscreen = false;
    bool _gles = false;
    int _swapInterval = -1;
    bool _vsyncActive = false;
    WindowGeometry _geometry;
    float _pixelRatio = 0;
    SdlEventPump _events;
};

}  // namespace engine
