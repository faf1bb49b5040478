#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handles.h"
#include "platform/engine/ListenerCount.h"
#include "platform/engine/MethodKey.h"
#include "platform/engine/PersistentCall.h"

namespace engine {

using ListenerToken = std::uint64_t;

// A multicast event. Listeners run synchronously in the order added; adding or removing during an
// raise takes effect from the next raise. A listener is either (owner, member function), removed by
// naming the same pair and dropped once its owner is destroyed, or a free callable removed by its token.
// Calls bound in a scene document run after the code listeners and survive RemoveAllListeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) : persistentCalls(other.persistentCalls), _listeners(other._listeners) { Count(1); }
    Event(Event&& other) noexcept
        : persistentCalls(std::move(other.persistentCalls)), _listeners(std::move(other._listeners)) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            Count(-1);
            persistentCalls = other.persistentCalls;
            _listeners = other._listeners;
            Count(1);
        }
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Count(-1);
            persistentCalls = std::move(other.persistentCalls);
            _listeners = std::move(other._listeners);
        }
        return *this;
    }
    ~Event() { Count(-1); }

    template <class T>
    void AddListener(T* owner, void (T::*method)(Args...)) {
        const PoolId id = owner->id();
        DropGoneOwners();
        Mutable().push_back(Listener{0, id, MakeMethodKey(method), [id, method](Args... args) {
                                         if (auto* c = static_cast<T*>(ResolveComponent(id))) (c->*method)(args...);
                                     }});
        ListenerCount::Change(1);
    }

    ListenerToken AddListener(std::function<void(Args...)> callback) {
        const ListenerToken token = ++_nextToken;
        DropGoneOwners();
        Mutable().push_back(Listener{token, {}, {}, std::move(callback)});
        ListenerCount::Change(1);
        return token;
    }

    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        const PoolId id = owner->id();
        const MethodKey key = MakeMethodKey(method);
        auto& list = Mutable();
        // Removes the most recently added matching listener, one per call.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->token == 0 && it->owner == id && it->key == key) {
                list.erase(std::next(it).base());
                ListenerCount::Change(-1);
                return;
            }
        }
    }

    void RemoveListener(ListenerToken token) {
        const auto removed = std::erase_if(Mutable(), [token](const Listener& l) { return l.token == token; });
        ListenerCount::Change(-static_cast<std::ptrdiff_t>(removed));
    }

    void RemoveAllListeners() {
        Count(-1);
        if (_listeners) _listeners = std::make_shared<std::vector<Listener>>();
    }

    void Raise(Args... args) {
        if (_listeners && !_listeners->empty()) {
            const auto snapshot = _listeners;  // kept alive and unchanged for this raise
            bool ownerGone = false;
            for (const Listener& l : *snapshot) {
                if (l.owner && !ResolveComponent(l.owner)) {
                    ownerGone = true;
                    continue;
                }
                l.call(args...);
            }
            if (ownerGone) DropGoneOwners();
        }
        if (!persistentCalls.empty()) {
            const auto calls = persistentCalls;
            for (const PersistentCall& call : calls) {
                if (Component* target = ResolveComponent(call.target); target && call.raise) call.raise(*target, call.argument);
            }
        }
    }

    // Code listeners whose owners still live.
    std::size_t listenerCount() const {
        if (!_listeners) return 0;
        return static_cast<std::size_t>(std::count_if(_listeners->begin(), _listeners->end(), [](const Listener& l) {
            return !l.owner || ResolveComponent(l.owner) != nullptr;
        }));
    }

    std::vector<PersistentCall> persistentCalls;

private:
    struct Listener {
        ListenerToken token;
        PoolId owner;
        MethodKey key;
        std::function<void(Args...)> call;
    };

    // An event raised seldom (a settings switch) would otherwise keep one listener of every level that came
    // and went; adding prunes them too.
    void DropGoneOwners() {
        if (!_listeners) return;
        const bool anyGone = std::any_of(_listeners->begin(), _listeners->end(),
                                         [](const Listener& l) { return l.owner && !ResolveComponent(l.owner); });
        if (!anyGone) return;
        const auto dropped =
            std::erase_if(Mutable(), [](const Listener& l) { return l.owner && !ResolveComponent(l.owner); });
        ListenerCount::Change(-static_cast<std::ptrdiff_t>(dropped));
    }

    // Adds (sign 1) or takes away (sign -1) this event's listeners from the process-wide count.
    void Count(int sign) const {
        if (_listeners) ListenerCount::Change(sign * static_cast<std::ptrdiff_t>(_listeners->size()));
    }

    // Copy-on-write: a raise in progress keeps iterating its own snapshot.
    std::vector<Listener>& Mutable() {
        if (!_listeners) _listeners = std::make_shared<std::vector<Listener>>();
        else if (_listeners.use_count() > 1) _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
    ListenerToken _nextToken = 0;
};

// The parameterless event of the game and of buttons.
class GameEvent : public Event<> {};

}  // namespace engine
