#pragma once
#include <string>

#include "cells/DataAccessor.h"
#include "cells/EventAccessor.h"
#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

/// Listens while active to the value-less event named `key` and raises `OnInvoked`.
class EventListener : public Component {
public:
    explicit EventListener(std::string key) : event(std::move(key)) {}
    ActionList<> OnInvoked;

    void OnEnable() override { event.OnInvoked.Add(this, &EventListener::Raised); }
    void OnDisable() override { event.OnInvoked.Remove(this, &EventListener::Raised); }

private:
    void Raised() { OnInvoked.Raise(); }
    EventAccessor event;
};

/// Listens while active to the value named `key` and raises `OnChanged` with each new value.
template <CellValue T>
class KeyedDataListener : public Component {
public:
    explicit KeyedDataListener(std::string key) : data(std::move(key)) {}
    ActionList<T> OnChanged;

    void OnEnable() override { data.OnValueChange.Add(this, &KeyedDataListener::Changed); }
    void OnDisable() override { data.OnValueChange.Remove(this, &KeyedDataListener::Changed); }

protected:
    virtual void Changed(const T& value) { OnChanged.Raise(value); }
    DataAccessor<T> data;
};

using IntDataListener = KeyedDataListener<int>;
using FloatDataListener = KeyedDataListener<float>;
using StringDataListener = KeyedDataListener<std::string>;

/// The keyed bool listener: `OnChanged`, then `OnTrue` or `OnFalse`; `Toggle` flips the keyed bool.
class BoolDataListener : public KeyedDataListener<bool> {
public:
    using KeyedDataListener::KeyedDataListener;
    ActionList<> OnTrue;
    ActionList<> OnFalse;

    void Toggle() { data.SetValue(!data.Value()); }

protected:
    void Changed(const bool& value) override {
        OnChanged.Raise(value);
        (value ? OnTrue : OnFalse).Raise();
    }
};

}  // namespace korvex
