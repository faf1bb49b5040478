/*
 * Feeds hand-built SDL events to the event pump and checks the input, pause and quit state that
 * the engine shows afterwards. The fixture's helpers each fill in one kind of event and pass it to
 * Send, which hands it to the pump together with one fixed window geometry. The input tests send
 * events first and then call Step, because they check what a frame sees; the pause and quit tests
 * read their results straight after sending.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Keeps the calls in order rather than a count, so a test can tell a repeated pause from a pause
// followed by a resume.
class PauseRecorder : public engine::Component {
public:
    void OnPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// A high-DPI window: 200 x 400 points drawn at 400 x 800 pixels.
class SdlEventPumpTest : public testing_support::EngineFixture {
protected:
    void Send(const SDL_Event& event) { pump.Handle(event, geometry); }
    // Takes window points, not pixels. SDL_Event is a union in which motion and button events have
    // their own layouts, so the type decides which member is filled.
    void Mouse(Uint32 type, int x, int y, SDL_JoystickID which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = static_cast<Uint32>(which);
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = static_cast<Uint32>(which);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Send(e);
    }
    // Takes x and y as fractions of the window measured from the top left, the way SDL reports
    // touches, so 0.25 is a quarter of the way across or down.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Send(e);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Send(e);
    }
    // Searches by finger number and not by list position, so the tests don't depend on the order
    // of the touches. Gives null when no touch has that number.
    static const engine::Touch* Finger(int number) {
        for (const auto& t : Input::touches()) {
            if (t.fingerId == number) return &t;
        }
        return nullptr;
    }

    engine::SdlEventPump pump;
    engine::WindowGeometry geometry{200, 400, 400, 800};
};

TEST_F(SdlEventPumpTest, TheMouseIsFingerZeroInDrawablePixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Points double to pixels and y is flipped: x is 10 * 2 = 20, and y is 800 - 20 * 2 = 760.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{20, 760}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Mouse(SDL_MOUSEMOTION, 60, 220);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 360}));
    Mouse(SDL_MOUSEBUTTONUP, 60, 220);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventPumpTest, TouchFingersTakeTheLowestFreeNumberAndSdlsMouseCopiesAreIgnored) {
    Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
    // SDL gives this mouse id to the mouse events it makes up from touches. The press lies at the
    // first finger's own spot (0.25 * 200 = 50, 0.25 * 400 = 100) and would add a third touch if
    // it were counted.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 100, static_cast<SDL_JoystickID>(SDL_TOUCH_MOUSEID));
    Finger(SDL_FINGERDOWN, 7002, 0.75f, 0.5f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    ASSERT_NE(Finger(0), nullptr);
    // Fractions scale straight to pixels: 0.25 * 400 = 100 across, and 800 - 0.25 * 800 = 600 up.
    EXPECT_EQ(Finger(0)->position, (Vector2{100, 600}));
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->position, (Vector2{300, 400}));

    Finger(SDL_FINGERUP, 7001, 0.25f, 0.25f);
    Step();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
    // Finger 7001 was reported as ended in the frame before, so number 0 is free for 7003, while
    // 7002 keeps number 1.
    Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 7002, 0.75f, 0.75f);
    Step();
    ASSERT_NE(Finger(0), nullptr) << "the freed number is handed out again";
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);
    EXPECT_EQ(Finger(1)->position, (Vector2{300, 200}));
    Finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 9999, 0.1f, 0.1f);
    Step();
    EXPECT_EQ(Input::touchCount(), 2) << "a finger never seen going down is ignored";
}

TEST_F(SdlEventPumpTest, KeysAndTypedTextReachTheInput) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Each case releases its key before the next one begins. The keypad's plus shares a key with
    // the main keyboard's equals sign.
    for (const Case& c : {Case{SDLK_r, KeyCode::R}, Case{SDLK_d, KeyCode::D}, Case{SDLK_5, KeyCode::Digit5},
                          Case{SDLK_RETURN, KeyCode::Enter}, Case{SDLK_BACKSPACE, KeyCode::Backspace},
                          Case{SDLK_BACKQUOTE, KeyCode::Backquote}, Case{SDLK_LEFT, KeyCode::ArrowLeft},
                          Case{SDLK_KP_PLUS, KeyCode::Equal}}) {
        Key(SDL_KEYDOWN, c.sdl);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << engine::KeyCodeName(c.key);
        Key(SDL_KEYDOWN, c.sdl, true);
        Step();
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << "a held key's repeats are not new presses";
        EXPECT_TRUE(Input::GetKey(c.key));
        Key(SDL_KEYUP, c.sdl);
        Step();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
    // Text arrives as an event of its own, apart from the key presses. The last two bytes are one
    // accented letter in UTF-8, so the check also covers a character longer than a byte.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "12\xC3\xA9");
    Send(text);
    Step();
    EXPECT_EQ(Input::inputString(), "12\xC3\xA9");
}

TEST_F(SdlEventPumpTest, FocusAndBackgroundPauseAndResumeOnceEach) {
    auto& recorder = engine::SceneObject::Create("listener").AddComponent<PauseRecorder>();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The pump is already paused by the lost focus, so this second reason must not notify the
    // components again.
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(pump.paused());
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Send(background);
    background.type = SDL_APP_DIDENTERFOREGROUND;
    Send(background);
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SdlEventPumpTest, QuitAndClosingTheWindowAskTheApplicationToQuit) {
    for (bool viaClose : {false, true}) {
        // The request is static state, so without the reset the second pass would succeed on what
        // the first one left behind.
        engine::Application::ResetQuitRequest();
        if (viaClose) {
            Window(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Send(quit);
        }
        EXPECT_TRUE(engine::Application::quitRequested());
    }
    // Leaves no pending quit request for tests that run later in the same process.
    engine::Application::ResetQuitRequest();
}

}  // namespace
