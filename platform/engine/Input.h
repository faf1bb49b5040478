#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerEvent { Down, Move, Up, Cancel };

// This frame's touches and keys. The backend (or a test) queues raw events at any time; the frame
// loop turns them into phases once a frame. The mouse is finger 0 on desktop.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Finger 0 read as the mouse's left button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // Raw event feed.
    void QueuePointer(int fingerId, PointerEvent event, Vector2 position);
    // Sees every raw event as it is queued (the runner's recorder).
    struct Observer {
        std::function<void(int fingerId, PointerEvent event, Vector2 position)> pointer;
        std::function<void(KeyCode key, bool down)> key;
        std::function<void(const std::string& text)> text;
    };
    void SetObserver(Observer observer) { _observer = std::move(observer); }
    void QueueKey(KeyCode key, bool down);
    void QueueText(std::string utf8);
    // The frame loop's input step.
    void BeginFrame();

    const std::vector<Touch>& currentTouches() const { return _touches; }
    bool key(KeyCode k) const { return _held.test(Index(k)); }
    bool keyDown(KeyCode k) const { return _down.test(Index(k)); }
    bool keyUp(KeyCode k) const { return _up.test(Index(k)); }
    const std::string& text() const { return _text; }
    Vector2 lastPointerPosition() const { return _lastPointer; }

private:
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    struct RawPointer {
        int fingerId;
        PointerEvent event;
        Vector2 position;
    };
    struct RawKey {
        KeyCode key;
        bool down;
    };
    struct RawText {
        std::string text;
    };

    std::vector<RawPointer> _pointerQueue;
    std::vector<RawKey> _keyQueue;
    std::vector<RawText> _textQueue;
    std::vector<Touch> _touches;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _held, _down, _up;
    std::string _text;
    Vector2 _lastPointer;
    Observer _observer;
};

}  // namespace engine
