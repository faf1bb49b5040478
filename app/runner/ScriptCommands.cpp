/*
 * Defines the script commands as table rows, each with its help, a reader that checks the words
 * after the name, and an action that carries the command out on a ScriptPlayer. Readers run while
 * the script is parsed and actions when it is played, with the ScriptCommand as the link between
 * them. An action can therefore rely on the ranges its reader enforced, but must itself check what
 * depends on the running game, such as whether a slot or a UI element exists.
 */
#include "app/runner/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "app/runner/HelpLine.h"
#include "app/runner/Limits.h"
#include "app/runner/Quoted.h"
#include "app/runner/ScriptPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/NumberText.h"

namespace runner {
namespace {

using Words = std::vector<std::string>;

// The whole text must be a number, and infinities and NaN are refused, so the range checks of the
// callers compare real values.
bool Decimal(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto r = engine::FromChars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// from_chars takes no sign for an unsigned type, so "-1" fails, and a number too large for 64 bits
// gives an error instead of wrapping. `out` may hold a value above `max` after a false result, so
// callers must not use it then.
bool Whole(const std::string& text, std::uint64_t max, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && out <= max;
}

// Fractions and negative values are allowed, up to 8192 either way, so a point may lie outside the
// screen. `cmd` is changed only when both coordinates are good.
bool Point(const std::string& x, const std::string& y, ScriptCommand& cmd) {
    double px = 0, py = 0;
    if (!Decimal(x, px) || !Decimal(y, py) || std::abs(px) > kMaxScreenSide || std::abs(py) > kMaxScreenSide)
        return false;
    cmd.x = static_cast<float>(px);
    cmd.y = static_cast<float>(py);
    return true;
}

// How each row reads its arguments.
bool NoArguments(const Words& w, ScriptCommand&, std::string&) { return w.empty(); }

// Zero is a valid wait. The upper limit is a whole-number division, 1,000,000,000 / 60 =
// 16,666,666 seconds.
bool Seconds(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 1 && Decimal(w[0], cmd.seconds) && cmd.seconds >= 0 &&
           cmd.seconds <= static_cast<double>(kMaxWaitSeconds);
}

// Zero is refused here, unlike in Seconds: a frame has to take some time.
bool FrameTime(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 1 && Decimal(w[0], cmd.seconds) && cmd.seconds > 0 && cmd.seconds <= 1;
}

bool FrameCount(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 1 && Whole(w[0], kMaxFrames, cmd.count);
}

// The small limit lets the action cast the index to int without loss. Whether the slot exists is
// known only when the command runs.
bool SlotIndex(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 1 && Whole(w[0], kMaxSlotIndex, cmd.count);
}

bool Seed(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 1 && Whole(w[0], UINT64_MAX, cmd.count);
}

bool ScreenPoint(const Words& w, ScriptCommand& cmd, std::string&) { return w.size() == 2 && Point(w[0], w[1], cmd); }

// The finger goes into `count` and its position into `x` and `y`, where QueuePointer picks them
// up.
bool FingerPoint(const Words& w, ScriptCommand& cmd, std::string&) {
    return w.size() == 3 && Whole(w[0], kMaxFinger, cmd.count) && Point(w[1], w[2], cmd);
}

// Takes exactly one word, so a file or element name with a space in it is refused.
bool Text(const Words& w, ScriptCommand& cmd, std::string&) {
    if (w.size() != 1) return false;
    cmd.text = w[0];
    return true;
}

// The rest of the line, its words one space apart.
bool TypedText(const Words& w, ScriptCommand& cmd, std::string&) {
    if (w.empty()) return false;
    cmd.text = w[0];
    // Spacing is lost when the line is split: three spaces between two words come out as one.
    for (std::size_t i = 1; i < w.size(); ++i) cmd.text += " " + w[i];
    return true;
}

bool OnOff(const Words& w, ScriptCommand& cmd, std::string& problem) {
    if (w.size() != 1) return false;
    if (w[0] != "on" && w[0] != "off") {
        // Setting `problem` replaces the usage text that ParseLine would build; a wrong number of
        // words leaves it empty and gets that text.
        problem = "expected symbols on or off, not " + Quoted(w[0]);
        return false;
    }
    cmd.on = w[0] == "on";
    return true;
}

bool Key(const Words& w, ScriptCommand& cmd, std::string& problem) {
    if (w.size() != 1) return false;
    // The name is checked while the script is parsed because QueueKey later uses the lookup's
    // result without a test.
    if (!engine::KeyCodeFromName(w[0])) {
        problem = "unknown key " + Quoted(w[0]) +
                  " (keys are named as the web's KeyboardEvent.code names them: A, Digit1, Enter, Backquote, "
                  "ArrowLeft, ...)";
        return false;
    }
    cmd.text = w[0];
    return true;
}

// "WxH N": a screen's size in pixels and its device pixels per CSS pixel.
bool ScreenShape(const Words& w, ScriptCommand& cmd, std::string&) {
    if (w.size() != 2) return false;
    const auto x = w[0].find('x');
    if (x == std::string::npos) return false;
    std::uint64_t width = 0, height = 0;
    // Whole checks only the upper limit, so the lower one is tested after it. "800x600 2" ends up
    // as x = 800, y = 600 and seconds = 2.
    if (!Whole(w[0].substr(0, x), kMaxScreenSide, width) || !Whole(w[0].substr(x + 1), kMaxScreenSide, height) ||
        width < kMinScreenSide || height < kMinScreenSide)
        return false;
    if (!Decimal(w[1], cmd.seconds) || cmd.seconds < kMinPixelRatio || cmd.seconds > kMaxPixelRatio) return false;
    // Sides of at most 8192 are exact in a float, so the action gets the same whole numbers back.
    cmd.x = static_cast<float>(width);
    cmd.y = static_cast<float>(height);
    return true;
}

// Looks the element up at the moment of the press, so it uses the place where the element is then.
void PressElement(ScriptPlayer& player, const std::string& name) {
    const auto point = player.host().UiElementCenter(name);
    if (!point) return player.Fail("there is no active UI element named " + Quoted(name));
    player.Press(*point);
}

// How long a press waits for its element to come to rest where a press reaches it (game time).
constexpr double kPressPatience = 5.0;
constexpr const char* kSettingsButton = "SettingsButton";
constexpr const char* kSymbolsSwitch = "SymbolsButton";

// Holds the script until a press at the element's centre reaches it and the element has stopped moving:
// a press is a finger down in one frame and up in the next, both where the element was.
void WaitUntilPressable(ScriptPlayer& player, const std::string& name) {
    // `last` lives in the closure and keeps the centre from one call to the next. The first call
    // cannot succeed, since `last` is still empty. Centres of (10, 40), (10, 20) and (10, 20) make
    // the third call the first that can. `name` is captured by copy, because the closure is handed
    // on to the player, while `player` is held by reference and must outlive the wait.
    auto ready = [&player, name, last = std::optional<engine::Vector2>()]() mutable {
        const std::optional<engine::Vector2> centre = player.host().UiElementCenter(name);
        const bool still = centre && centre == last;
        // Stored even when there is no centre, so an element that vanishes and returns has to be
        // seen at rest again.
        last = centre;
        return still && player.host().UiElementPressable(name);
    };
    player.WaitUntil(std::move(ready), kPressPatience,
                     Quoted(name) + " did not come to rest where a press reaches it");
}

// The symbols switch sits in the settings dropdown: open it unless it is open, press the switch when it
// shows the other state, close the dropdown and wait until its entries are hidden again.
void SetSymbols(ScriptPlayer& player, bool on) {
    player.Then([&player] {
        // The switch has a centre only while it is active, and that tells an open dropdown from a
        // closed one. Pressing the settings button without this test would close an open one.
        if (!player.host().UiElementCenter(kSymbolsSwitch)) PressElement(player, kSettingsButton);
    });
    WaitUntilPressable(player, kSymbolsSwitch);
    player.Then([&player, on] {
        // Read inside the step, so it sees the state at that time and not the one when SetSymbols
        // was called.
        const std::optional<bool> shown = player.host().SymbolsOn();
        if (!shown) return player.Fail("the game has no symbols switch");
        // The switch toggles, so it is pressed only when the state differs. It goes before the
        // settings button, which hides it.
        if (*shown != on) PressElement(player, kSymbolsSwitch);
        PressElement(player, kSettingsButton);
        // Without this wait, a `symbols` command right after this one could still find the switch
        // active and take the closing dropdown for an open one.
        player.WaitUntil([&player] { return !player.host().UiElementCenter(kSymbolsSwitch); },
                         kPressPatience, "the settings dropdown did not close");
    });
}

// `count` holds the finger here, at most 9 after FingerPoint, so the cast loses nothing.
void QueuePointer(ScriptPlayer& player, const ScriptCommand& cmd, engine::PointerEvent event) {
    player.engine().input().QueuePointer(static_cast<int>(cmd.count), event, {cmd.x, cmd.y});
}

// The dereference relies on the Key reader having accepted the name, so a row that uses this must
// read its argument with Key.
void QueueKey(ScriptPlayer& player, const ScriptCommand& cmd, bool down) {
    player.engine().input().QueueKey(*engine::KeyCodeFromName(cmd.text), down);
}

// Both strings must be defined before `kCommands` and last as long as it does: the rows keep only
// the pointers from c_str().
const std::string kWaitRange = "0 to " + std::to_string(kMaxWaitSeconds);
const std::string kFramesRange = "0 to " + std::to_string(kMaxFrames);

// The script's commands. The help prints them in this order, the recorded ones last.
const ScriptCommandType kCommands[] = {
    {"wait", "SECONDS", kWaitRange.c_str(), "let SECONDS of game time pass", false, &Seconds,
     [](ScriptPlayer& p, const ScriptCommand& c) { p.Wait(c.seconds); }},
    {"frames", "N", kFramesRange.c_str(), "let N frames pass", false, &FrameCount,
     [](ScriptPlayer& p, const ScriptCommand& c) { p.Hold(static_cast<long>(c.count)); }},
    {"tap", "X Y", "", "tap the screen at X Y (pixels, origin bottom-left)", false, &ScreenPoint,
     [](ScriptPlayer& p, const ScriptCommand& c) { p.Press({c.x, c.y}); }},
    {"tap-slot", "I", "0 to 999", "tap slot I of the board (0 is the first)", false, &SlotIndex,
     [](ScriptPlayer& p, const ScriptCommand& c) {
         // The answer depends on the level being played, so a missing slot is a failure of the run
         // and not of the parse.
         const auto point = p.host().SlotScreenPoint(static_cast<int>(c.count));
         if (!point) return p.Fail("there is no slot " + std::to_string(c.count) + " in the current level");
         p.Press(*point);
     }},
    {"click", "NAME", "", "tap the centre of the active UI element NAME", false, &Text,
     [](ScriptPlayer& p, const ScriptCommand& c) { PressElement(p, c.text); }},
    {"undo", "", "", "press the HUD's undo button", false, &NoArguments,
     [](ScriptPlayer& p, const ScriptCommand&) { PressElement(p, "UndoButton"); }},
    {"hint", "", "", "press the HUD's hint button", false, &NoArguments,
     [](ScriptPlayer& p, const ScriptCommand&) { PressElement(p, "HintButton"); }},
    {"symbols", "on|off", "", "turn the blocks' symbols on or off in the settings dropdown", false, &OnOff,
     [](ScriptPlayer& p, const ScriptCommand& c) { SetSymbols(p, c.on); }},
    {"key", "K", "", "press and release key K (A, Digit1, Enter, Escape, ArrowLeft, ...)", false, &Key,
     [](ScriptPlayer& p, const ScriptCommand& c) { p.PressKey(c.text); }},
    {"type", "TEXT", "", "type TEXT into the text field being edited (its words one space apart)", false,
     &TypedText, [](ScriptPlayer& p, const ScriptCommand& c) { p.engine().input().QueueText(c.text); }},
    {"screen", "WxH N", "pixels each from 64 to 8192, N from 0.5 to 8",
     "the screen turns or resizes to W x H pixels at N device pixels per CSS pixel", false, &ScreenShape,
     [](ScriptPlayer& p, const ScriptCommand& c) {
         p.Resize(static_cast<int>(c.x), static_cast<int>(c.y), c.seconds);
     }},
    {"pause", "", "", "the application goes to the background", false, &NoArguments,
     [](ScriptPlayer& p, const ScriptCommand&) { p.engine().SetApplicationPaused(true); }},
    {"resume", "", "", "the application comes back", false, &NoArguments,
     [](ScriptPlayer& p, const ScriptCommand&) { p.engine().SetApplicationPaused(false); }},
    {"screenshot", "FILE", "", "write a PNG of the last frame", false, &Text,
     [](ScriptPlayer& p, const ScriptCommand& c) {
         if (const std::string problem = p.host().Screenshot(c.text); !problem.empty()) p.Fail(problem);
     }},
    {"dump", "", "", "print the game's state as one JSON line", false, &NoArguments,
     [](ScriptPlayer& p, const ScriptCommand&) { p.Print(p.host().Dump()); }},
    {"quit", "", "", "end the run", false, &NoArguments, [](ScriptPlayer& p, const ScriptCommand&) { p.Quit(); }},
    // The seed is taken by the runner before the run starts.
    {"seed", "N", "a whole number", "the seed of the run (first line only)", true, &Seed,
     [](ScriptPlayer&, const ScriptCommand&) {}},
    {"dt", "SECONDS", "above 0, at most 1", "the frame time from here on", true, &FrameTime,
     [](ScriptPlayer& p, const ScriptCommand& c) { p.SetFrameTime(c.seconds); }},
    {"down", "FINGER X Y", "finger 0 to 9", "a finger goes down", true, &FingerPoint,
     [](ScriptPlayer& p, const ScriptCommand& c) { QueuePointer(p, c, engine::PointerEvent::Down); }},
    {"move", "FINGER X Y", "finger 0 to 9", "a finger moves", true, &FingerPoint,
     [](ScriptPlayer& p, const ScriptCommand& c) { QueuePointer(p, c, engine::PointerEvent::Move); }},
    {"up", "FINGER X Y", "finger 0 to 9", "a finger comes up", true, &FingerPoint,
     [](ScriptPlayer& p, const ScriptCommand& c) { QueuePointer(p, c, engine::PointerEvent::Up); }},
    {"keydown", "K", "", "key K goes down", true, &Key, [](ScriptPlayer& p, const ScriptCommand& c) { QueueKey(p, c, true); }},
    {"keyup", "K", "", "key K comes up", true, &Key, [](ScriptPlayer& p, const ScriptCommand& c) { QueueKey(p, c, false); }},
};

}  // namespace

std::span<const ScriptCommandType> ScriptCommandTable() { return kCommands; }

// Names are matched exactly, including case. The pointer leads into the table itself, so
// ParseScript can recognize the seed command by comparing addresses.
const ScriptCommandType* FindScriptCommand(const std::string& name) {
    for (const ScriptCommandType& type : kCommands) {
        if (name == type.name) return &type;
    }
    return nullptr;
}

std::string ScriptCommandHelp() {
    std::string help;
    // Two passes over the table keep its order within each group and put the heading between them,
    // wherever a recorded row stands.
    for (const bool recorded : {false, true}) {
        if (recorded) help += "And, as --record writes them:\n";
        for (const ScriptCommandType& type : kCommands) {
            if (type.recorded == recorded) help += HelpLine(type.name, type.arguments, type.help);
        }
    }
    return help;
}

}  // namespace runner
