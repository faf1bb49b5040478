#pragma once

#include "platform/tween/Interpolation.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

template <class V>
struct CallbackPayload {
    V from;
    V to;
    ErasedFunction setter;
};

// A tween of a value of T read and written through the caller's plain functions. They travel erased as
// ErasedFunction (a round trip that is well defined) and are cast back here, where their type is known.
template <class T, class V>
struct CallbackKind {
    using Getter = V (*)(const T&);
    using Setter = void (*)(T&, V);

    static bool Apply(TweenRecord& record, void* subject, float eased) {
        const auto& values = record.As<CallbackPayload<V>>();
        reinterpret_cast<Setter>(values.setter)(SubjectAs<T>(subject),
                                                Interpolate(values.from, values.to, eased));
        return true;
    }
    static void Start(TweenRecord& record, void* subject, ErasedFunction getter) {
        record.As<CallbackPayload<V>>().from = reinterpret_cast<Getter>(getter)(SubjectAs<T>(subject));
    }
    static float Measure(const TweenRecord& record) {
        const auto& values = record.As<CallbackPayload<V>>();
        return Distance(values.from, values.to);
    }
    static constexpr TweenKind kind{&Apply, &Start, &Measure};
};

}  // namespace engine
