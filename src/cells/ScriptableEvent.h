#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "cells/EventProvider.h"
#include "cells/HandlerList.h"
#include "cells/RawValue.h"
#include "cells/ReferenceBase.h"

namespace korvex {

/// Base of events. Events are always keyed by their name, whatever UseNameAsKey says: two event
/// objects with the same name are one event.
class BaseScriptableEvent : public ReferenceBase {
public:
    explicit BaseScriptableEvent(std::string name = {}) : ReferenceBase(std::move(name)) {}

    CellKeyView Key() const override { return CellKeyView::Text(Name()); }
    /// Raises the event (a typed event with its stored value).
    virtual void Invoke() = 0;

    /// Handlers of the untyped channel: a typed event passes its value here after its typed
    /// handlers ran. A value-less event never raises them.
    HandlerList<EventProvider<korvex::RawValue>> OnRawInvoked{KeyOfThis()};
};

/// An event without a value: something happened.
class ScriptableEvent : public BaseScriptableEvent {
public:
    using BaseScriptableEvent::BaseScriptableEvent;

    /// Calls the handlers registered under the name; nothing happens when there are none.
    void Invoke() override { EventProvider<void>::Invoke(Key()); }

    HandlerList<EventProvider<void>> OnInvoked{KeyOfThis()};
};

/// An event carrying a T. Named ...Of<T> because the value-less ScriptableEvent holds the plain name.
template <CellValue T>
class ScriptableEventOf : public BaseScriptableEvent {
public:
    explicit ScriptableEventOf(std::string name = {}, T eventValue = T{})
        : BaseScriptableEvent(std::move(name)), m_eventValue(std::move(eventValue)) {}

    /// Authored value passed by Invoke().
    T m_eventValue{};

    /// Raises with m_eventValue.
    void Invoke() override {
        const T value = m_eventValue;  // a handler may change the field meanwhile
        Invoke(value);
    }
    /// Typed handlers with `value`, then the raw handlers with it untyped. `value` is not stored.
    void Invoke(const T& value) {
        EventProvider<T>::Invoke(Key(), value);
        EventProvider<korvex::RawValue>::Invoke(Key(), MakeRaw(value));
    }

    HandlerList<EventProvider<T>> OnInvoked{KeyOfThis()};
};

using BoolScriptableEvent = ScriptableEventOf<bool>;
using IntScriptableEvent = ScriptableEventOf<int>;
using FloatScriptableEvent = ScriptableEventOf<float>;
using StringScriptableEvent = ScriptableEventOf<std::string>;
using Vector2ScriptableEvent = ScriptableEventOf<glm::vec2>;
using Vector3ScriptableEvent = ScriptableEventOf<glm::vec3>;
using QuaternionScriptableEvent = ScriptableEventOf<glm::quat>;

}  // namespace korvex
