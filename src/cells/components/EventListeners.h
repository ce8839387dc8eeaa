#pragma once
#include "cells/ScriptableData.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

/// Raises `OnInvoked` each time `m_event` is raised while this component is active.
class ScriptableEventListener : public Component {
public:
    ScriptableEvent* m_event = nullptr;
    ActionList<> OnInvoked;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void OnEventRaised() { OnInvoked.Raise(); }
};

/// Raises `OnInvoked` `delay` seconds after each raise of `m_event`, if the object is still active
/// in the scene then. Each raise has its own delay.
class ScriptableEventListenerInvokeWithDelay : public Component {
public:
    ScriptableEvent* m_event = nullptr;
    ActionList<> OnInvoked;
    float delay = 0.0f;  // seconds of game time

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    virtual void OnEventRaised();
    Sequence RaiseAfterDelay();
};

/// As the delayed listener, but a raise starts its delay only if, at that moment, `boolToCheck` is
/// true (or, with `inverseCheck`, false).
class ScriptableEventListenerInvokeWithDelayWithBoolCheck : public ScriptableEventListenerInvokeWithDelay {
public:
    BoolScriptableData* boolToCheck = nullptr;
    bool inverseCheck = false;

    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    void OnEventRaised() override;
};

/// Raises `OnInvoked` at once on a raise of `m_event` when `boolToCheck` is true (or, with
/// `inverse`, false).
class ScriptableEventListenerWithBoolCheck : public Component {
public:
    ScriptableEvent* m_event = nullptr;
    ActionList<> OnInvoked;
    BoolScriptableData* boolToCheck = nullptr;
    bool inverse = false;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void OnEventRaised();
};

}  // namespace korvex
