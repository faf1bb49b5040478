#pragma once

namespace voxelsort {

// The page's accessible mirror of the game (PageMirror.js) for screen readers: kept in step with the
// screen after every frame, with what just happened said in its live region. Its buttons do what the
// keys do: a slot's button taps the slot through its own tap handler, any other clicks its button when a
// tap would; a refused press says why.
class PageMirror {
public:
    static void Open();
    // Brings the mirror in step with the screen and says the news; call after each frame.
    static void AfterFrame();
};

}  // namespace voxelsort
