/*
 * Passes the value of a typed event on to action lists while the component is active. The template
 * does the registration and calls the virtual Raised, which the vector listeners override to split
 * the value into components as well. Those subclasses therefore need no enable or disable code.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "cells/ScriptableEvent.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/ReferenceCheck.h"

namespace korvex {

/// Listens to a typed event while active and raises `OnInvoked` with its value.
template <class T>
class TypedEventListener : public Component {
public:
    // Used on both enable and disable, so replacing it while active would leave the handler
    // registered with the old event.
    ScriptableEventOf<T>* m_event = nullptr;
    ActionList<T> OnInvoked;

    void OnEnable() override {
        if (m_event) m_event->OnInvoked.Add(this, &TypedEventListener::Raised);
    }
    void OnDisable() override {
        if (m_event) m_event->OnInvoked.Remove(this, &TypedEventListener::Raised);
    }
    // Only the event is required; an empty OnInvoked is not reported, which suits a vector
    // listener that uses just its component lists.
    void RequiredReferences(ReferenceCheck& check) const override { check.Require("m_event", m_event); }

protected:
    // An override replaces this relay entirely and has to raise OnInvoked itself.
    virtual void Raised(const T& value) { OnInvoked.Raise(value); }
};

using BoolScriptableEventListener = TypedEventListener<bool>;
using IntScriptableEventListener = TypedEventListener<int>;
using FloatScriptableEventListener = TypedEventListener<float>;
using StringScriptableEventListener = TypedEventListener<std::string>;
using QuaternionScriptableEventListener = TypedEventListener<glm::quat>;

/// Vector events also pass each component to its own list.
class Vector2ScriptableEventListener : public TypedEventListener<glm::vec2> {
public:
    ActionList<float> OnInvokedWithX;
    ActionList<float> OnInvokedWithY;

protected:
    void Raised(const glm::vec2& value) override {
        OnInvoked.Raise(value);
        OnInvokedWithX.Raise(value.x);
        OnInvokedWithY.Raise(value.y);
    }
};

// As the two-component listener, with z raised last: (1, 2, 3) gives the whole vector, then 1, 2
// and 3.
class Vector3ScriptableEventListener : public TypedEventListener<glm::vec3> {
public:
    ActionList<float> OnInvokedWithX;
    ActionList<float> OnInvokedWithY;
    ActionList<float> OnInvokedWithZ;

protected:
    void Raised(const glm::vec3& value) override {
        OnInvoked.Raise(value);
        OnInvokedWithX.Raise(value.x);
        OnInvokedWithY.Raise(value.y);
        OnInvokedWithZ.Raise(value.z);
    }
};

}  // namespace korvex
