#pragma once
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/ReferenceCheck.h"

namespace korvex {

/// Raises `action` when created.
class EventOnAwake : public Component {
public:
    ActionList<> action;
    void Awake() override { action.Raise(); }
    void RequiredReferences(ReferenceCheck& check) const override {
        check.RequireCalls("action", action);
    }
};

/// Raises `action` when created and each time it becomes active (so twice for an object that is
/// active from the start).
class EventOnEnable : public Component {
public:
    ActionList<> action;
    void Awake() override { action.Raise(); }
    void OnEnable() override { action.Raise(); }
    void RequiredReferences(ReferenceCheck& check) const override {
        check.RequireCalls("action", action);
    }
};

/// Raises `action` when created and each time it becomes inactive.
class EventOnDisable : public Component {
public:
    ActionList<> action;
    void Awake() override { action.Raise(); }
    void OnDisable() override { action.Raise(); }
    void RequiredReferences(ReferenceCheck& check) const override {
        check.RequireCalls("action", action);
    }
};

}  // namespace korvex
