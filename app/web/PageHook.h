#pragma once

#include <string>

namespace runner {
class RunnerHost;
}

namespace voxelsort {

class BrowserDriver;
class FrameStats;

// window.voxelsort, for tests and for looking at a running game from the browser's console:
//   ready         true once the first level is playable
//   readyMs       when it became so, in milliseconds after the navigation began
//   state()       the game's state as the same JSON text as the headless dump
//   slotPoint(i)  the centre of slot i's tap target in CSS pixels, {x, y}, or null
//   stats()       {frames, frameMsMedian, frameMsP95}: the CPU time of the game's own frame work
//   tapSlot(i)    taps slot i in board order as the keys do: "tapped", or why not ("no-slot",
//                 "finished", "restricted", "covered")
//   press(name)   clicks the button named as in the dump's ui.layout when a tap would reach it; true if so
// and two events on window: "voxelsort-drawn" after the first frame, "voxelsort-level-loaded" after each
// onLevelLoaded of the level controller.
class PageHook {
public:
    static void Install(runner::RunnerHost& host, BrowserDriver& driver, const FrameStats& stats);
    // Sets `ready` once the board is there and raises the events; call after each frame.
    static void AfterFrame();
};

}  // namespace voxelsort
