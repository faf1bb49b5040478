/*
 * Turns raw pointer, key and text events into the per-frame state that callers poll. The Queue
 * methods show each event to the observer and store it; BeginFrame then drains the queues into
 * touch phases, key edges and typed text. The static getters read the Input of the current engine,
 * so an engine must be current, and what they report changes only when BeginFrame runs.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {
namespace {
Input& Current() { return Engine::Current()->input(); }

const Touch* FindFinger(const std::vector<Touch>& touches, int fingerId) {
    for (const auto& t : touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(Current()._touches.size()); }
// An index out of range yields a default Touch, whose finger is 0 and phase is Began, so callers
// check touchCount() first.
Touch Input::GetTouch(int index) {
    const auto& t = Current()._touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return Current()._touches; }
bool Input::GetKey(KeyCode key) { return Current().key(key); }
bool Input::GetKeyDown(KeyCode key) { return Current().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Current().keyUp(key); }
const std::string& Input::inputString() { return Current()._text; }

// True from the Began frame through the last frame before the touch ends; the frame that reports
// the release already reads false. Buttons other than 0 read false.
bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? FindFinger(Current()._touches, 0) : nullptr;
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? FindFinger(Current()._touches, 0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? FindFinger(Current()._touches, 0) : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
Vector2 Input::mousePosition() { return Current()._lastPointer; }

void Input::QueuePointer(int fingerId, PointerEvent event, Vector2 position) {
    if (_observer.pointer) _observer.pointer(fingerId, event, position);
    _pointerQueue.push_back({fingerId, event, position});
}
void Input::QueueKey(KeyCode key, bool down) {
    if (_observer.key) _observer.key(key, down);
    _keyQueue.push_back({key, down});
}
void Input::QueueText(std::string utf8) {
    // The observer must run first, because the next line moves the string away.
    if (_observer.text) _observer.text(utf8);
    _textQueue.push_back({std::move(utf8)});
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the others are stationary until an event says otherwise.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        // Deltas restart at zero since the moves of one frame add up: x going 10 to 13 to 18 gives
        // a delta of 8.
        t.deltaPosition = {};
    }

    // A finger shows one phase a frame: a release queued in the same frame as its press waits a frame,
    // so every press is seen as Began first.
    std::vector<RawPointer> deferred;
    std::vector<int> changedThisFrame;
    for (const auto& e : _pointerQueue) {
        const bool alreadyChanged =
            std::find(changedThisFrame.begin(), changedThisFrame.end(), e.fingerId) != changedThisFrame.end();
        auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        // Moves are still applied to a finger that has changed, while further presses and releases
        // keep their order in the queue. Down, Up, Down queued together therefore takes three
        // frames to play out.
        if (alreadyChanged && e.event != PointerEvent::Move) {
            deferred.push_back(e);
            continue;
        }
        // Set before looking at the touch, so a pointer moving with nothing pressed still updates
        // mousePosition().
        _lastPointer = e.position;
        switch (e.event) {
            case PointerEvent::Down:
                // A second Down for a finger already tracked starts no new touch.
                if (it == _touches.end()) {
                    _touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
                    changedThisFrame.push_back(e.fingerId);
                }
                break;
            case PointerEvent::Move:
                if (it != _touches.end()) {
                    it->deltaPosition = it->deltaPosition + (e.position - it->position);
                    it->position = e.position;
                    // Only Stationary becomes Moved, so a press that moves at once still reads as
                    // Began: Down at x 10 and Move to 14 gives Began at 14 with delta 4.
                    if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Up:
            case PointerEvent::Cancel:
                if (it != _touches.end()) {
                    it->deltaPosition = it->deltaPosition + (e.position - it->position);
                    it->position = e.position;
                    it->phase = e.event == PointerEvent::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    changedThisFrame.push_back(e.fingerId);
                }
                break;
        }
    }
    _pointerQueue = std::move(deferred);

    // The edge sets last one frame, while _held carries over from frame to frame.
    _down.reset();
    _up.reset();
    std::vector<RawKey> deferredKeys;
    for (const auto& k : _keyQueue) {
        const std::size_t i = Index(k.key);
        if ((k.down && _up.test(i)) || (!k.down && _down.test(i))) {
            deferredKeys.push_back(k);  // a tap of a key within one frame shows as down, then up
            continue;
        }
        // Repeated downs of a held key, and ups of a key that is not held, produce no edge.
        if (k.down && !_held.test(i)) {
            _down.set(i);
            _held.set(i);
        } else if (!k.down && _held.test(i)) {
            _up.set(i);
            _held.reset(i);
        }
    }
    _keyQueue = std::move(deferredKeys);

    _text.clear();
    for (const auto& t : _textQueue) _text += t.text;
    _textQueue.clear();
}

}  // namespace engine
