#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "cells/ScalarCells.h"
#include "cells/StringScriptableData.h"
#include "cells/VectorCells.h"
#include "platform/ActionList.h"
#include "platform/Component.h"
#include "platform/ReferenceCheck.h"

namespace korvex {

/// Listens to a cell while active and raises `OnChanged` with each new value. Registering does not
/// raise anything: the current value arrives only with the next change.
template <class Cell, class T>
class DataListener : public Component {
public:
    Cell* m_data = nullptr;
    ActionList<T> OnChanged;

    void OnEnable() override {
        if (m_data) m_data->OnValueChange.Add(this, &DataListener::Changed);
    }
    void OnDisable() override {
        if (m_data) m_data->OnValueChange.Remove(this, &DataListener::Changed);
    }
    void RequiredReferences(ReferenceCheck& check) const override { check.Require("m_data", m_data); }

protected:
    virtual void Changed(const T& value) { OnChanged.Raise(value); }
};

using IntScriptableDataListener = DataListener<IntScriptableData, int>;
using FloatScriptableDataListener = DataListener<FloatScriptableData, float>;
using StringScriptableDataListener = DataListener<StringScriptableData, std::string>;
using QuaternionScriptableDataListener = DataListener<QuaternionScriptableData, glm::quat>;

/// `OnChanged` with the value, then `OnTrue` or `OnFalse`.
class BoolScriptableDataListener : public DataListener<BoolScriptableData, bool> {
public:
    ActionList<> OnTrue;
    ActionList<> OnFalse;

protected:
    void Changed(const bool& value) override;
};

/// `OnChanged` with the value, then `OnTrue` when the value and `boolToCheckWith` are both true,
/// else `OnFalse`.
class BoolDataListenerWithBoolCheck : public DataListener<BoolScriptableData, bool> {
public:
    ActionList<> OnTrue;
    ActionList<> OnFalse;
    BoolScriptableData* boolToCheckWith = nullptr;

protected:
    void Changed(const bool& value) override;
};

/// On a change of `m_data` to v: `OnTrue` with v when `intToCheck` equals `valueToCompare`, else
/// `OnFalse` with v. `Check` does the same 0.1 s later with the current value of `intToCheck`.
class IntScriptableDataListenerWithCheck : public Component {
public:
    IntScriptableData* m_data = nullptr;
    ActionList<int> OnTrue;
    ActionList<int> OnFalse;
    IntScriptableData* intToCheck = nullptr;
    int valueToCompare = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Check();

    static constexpr float kCheckDelay = 0.1f;  // seconds
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Changed(int value);
    void RaiseFor(int value);
    Sequence CheckAfterDelay();
};

/// `OnChanged` with the vector, then one list per component.
class Vector2ScriptableDataListener : public DataListener<Vector2ScriptableData, glm::vec2> {
public:
    ActionList<float> OnXChanged;
    ActionList<float> OnYChanged;

protected:
    void Changed(const glm::vec2& value) override;
};

class Vector3ScriptableDataListener : public DataListener<Vector3ScriptableData, glm::vec3> {
public:
    ActionList<float> OnXChanged;
    ActionList<float> OnYChanged;
    ActionList<float> OnZChanged;

protected:
    void Changed(const glm::vec3& value) override;
};

}  // namespace korvex
