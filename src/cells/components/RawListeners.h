#pragma once
#include <string>

#include "cells/RawValue.h"
#include "cells/ScriptableData.h"
#include "cells/ScriptableEvent.h"
#include "platform/ActionList.h"
#include "platform/Component.h"

namespace korvex {

/// Listens to any cell's raw mirror while active and raises `m_event` with the untyped value.
class RawScriptableDataListener : public Component {
public:
    ScriptableDataBase* m_data = nullptr;
    ActionList<RawValue> m_event;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Changed(const RawValue& value) { m_event.Raise(value); }
};

/// Listens to any event's raw channel while active and raises `OnInvoked` with the untyped value.
/// A value-less event never raises it.
class RawScriptableEventListener : public Component {
public:
    BaseScriptableEvent* m_event = nullptr;
    ActionList<RawValue> OnInvoked;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Raised(const RawValue& value) { OnInvoked.Raise(value); }
};

/// Shows any cell as text: raises `onDataChanged` with `format` filled with the value (every
/// "{0}" replaced), once when it becomes active and again on each change.
class TextDataLink : public Component {
public:
    std::string format = "{0}";
    ScriptableDataBase* data = nullptr;
    ActionList<std::string> onDataChanged;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Changed(const RawValue& value);
};

/// `format` with every "{0}" replaced by `value`.
std::string FillFormat(const std::string& format, const std::string& value);

}  // namespace korvex
