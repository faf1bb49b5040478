#pragma once

namespace game {

// A component that takes values typed into a DebugInput aimed at its object.
template <class T>
class IDebuggable {
public:
    virtual ~IDebuggable() = default;
    virtual void SetValue(T value) = 0;
};

}  // namespace game
