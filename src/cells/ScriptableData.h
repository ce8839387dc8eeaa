#pragma once
#include <string>
#include <utility>

#include "cells/CellText.h"
#include "cells/DataProvider.h"
#include "cells/EventProvider.h"
#include "cells/HandlerList.h"
#include "cells/RawValue.h"
#include "cells/ReferenceBase.h"

namespace korvex {

/// A data cell of any type, seen untyped: what display components that accept any cell hold.
class ScriptableDataBase : public ReferenceBase {
public:
    using ReferenceBase::ReferenceBase;

    /// Editor authoring options; no effect in the running game.
    bool SaveRuntimeEditorChanges = false;
    bool AllowChangesInDrawer = true;

    /// The current value, untyped (computed from the typed value, so valid right after loading).
    virtual korvex::RawValue RawValue() const = 0;
    /// Text form of RawValue.
    virtual std::string ToString() const { return TextOf(RawValue()); }
    /// Runs when the cell object is loaded: writes the authored value, then starts the raw mirror.
    virtual void Load() = 0;

    /// Handlers of the raw mirror: they get every change of the cell's value as a RawValue. A
    /// freshly loaded cell's mirror fills only with its first change.
    HandlerList<EventProvider<korvex::RawValue>> OnRawValueChange{KeyOfThis()};
};

/// A cell holding one T, shared by every cell of type T with the same key. The value lives in
/// DataProvider<T>; the cell is a thin front.
template <CellValue T>
class ScriptableData : public ScriptableDataBase {
public:
    explicit ScriptableData(std::string name = {}, T editorValue = T{})
        : ScriptableDataBase(std::move(name)), m_editorValue(std::move(editorValue)) {}
    ~ScriptableData() override {
        // The cell's value stays in the store; only its own mirror callback goes with it.
        DataProvider<T>::UnregisterOnValueChange(Key(), MirrorId());
    }

    /// Authored value, written by Load.
    T m_editorValue{};

    /// The stored value; reading before the cell (or another with its key) was loaded asserts.
    T Value() const {
        T value{};
        if (!DataProvider<T>::TryGetValue(&valueSlot.Get(Key()), value))
            KORVEX_ASSERT(false, "cell '" + Name() + "' read before it was loaded");
        return value;
    }
    /// Stores and notifies unless the key holds an equal value already.
    void SetValue(T value) { DataProvider<T>::Write(valueSlot.Get(Key()), std::move(value)); }
    /// False and T{} when the key holds no value yet.
    bool TryGetValue(T& value) const { return DataProvider<T>::TryGetValue(&valueSlot.Get(Key()), value); }

    /// Handlers of value changes under the cell's key; adding one does not call it.
    HandlerList<EventProvider<T>> OnValueChange{KeyOfThis()};

    korvex::RawValue RawValue() const override { return MakeRaw(Value()); }

    void Load() override {
        SetValue(m_editorValue);
        DataProvider<T>::RegisterOnValueChange_NoDebug(
            Key(), DataProvider<T>::HandlerType::Of(this, &ScriptableData::Internal_RawEventCallback));
    }

private:
    void Internal_RawEventCallback(const T& value) {
        DataProvider<korvex::RawValue>::Write(mirrorSlot.Get(Key()), MakeRaw(value));
    }
    HandlerId MirrorId() const { return HandlerId::Of(this, &ScriptableData::Internal_RawEventCallback); }

    SlotCache<T> valueSlot;
    SlotCache<korvex::RawValue> mirrorSlot;
};

}  // namespace korvex
