#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "cells/EventProvider.h"
#include "cells/HandlerList.h"
#include "cells/RawValue.h"

namespace korvex {

/// Reaches the value-less event named by a fixed text: the same event as a ScriptableEvent of that name.
class EventAccessor {
public:
    explicit EventAccessor(std::string key) : key(std::move(key)) {}
    EventAccessor(const EventAccessor& other) : key(other.key) {}
    EventAccessor& operator=(const EventAccessor& other) {
        key = other.key;
        return *this;
    }

    const std::string& Key() const { return key; }
    void Invoke() const { EventProvider<void>::Invoke(CellKeyView::Text(key)); }

    HandlerList<EventProvider<void>> OnInvoked{KeySource{&KeyOf, this}};

private:
    static CellKeyView KeyOf(const void* self) {
        return CellKeyView::Text(static_cast<const EventAccessor*>(self)->key);
    }

    std::string key;
};

/// Reaches the typed event named by a fixed text. Invoke behaves as the event object's: typed
/// handlers, then the raw ones, so the two are interchangeable.
template <CellValue T>
class EventAccessorOf {
public:
    explicit EventAccessorOf(std::string key) : key(std::move(key)) {}
    EventAccessorOf(const EventAccessorOf& other) : key(other.key) {}
    EventAccessorOf& operator=(const EventAccessorOf& other) {
        key = other.key;
        return *this;
    }

    const std::string& Key() const { return key; }
    void Invoke(const T& value) const {
        EventProvider<T>::Invoke(CellKeyView::Text(key), value);
        EventProvider<RawValue>::Invoke(CellKeyView::Text(key), MakeRaw(value));
    }

    HandlerList<EventProvider<T>> OnInvoked{KeySource{&KeyOf, this}};

private:
    static CellKeyView KeyOf(const void* self) {
        return CellKeyView::Text(static_cast<const EventAccessorOf*>(self)->key);
    }

    std::string key;
};

using BoolEventAccessor = EventAccessorOf<bool>;
using IntEventAccessor = EventAccessorOf<int>;
using FloatEventAccessor = EventAccessorOf<float>;
using DoubleEventAccessor = EventAccessorOf<double>;
using StringEventAccessor = EventAccessorOf<std::string>;
using Vector2EventAccessor = EventAccessorOf<glm::vec2>;
using Vector3EventAccessor = EventAccessorOf<glm::vec3>;
using QuaternionEventAccessor = EventAccessorOf<glm::quat>;

}  // namespace korvex
