#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "cells/CellText.h"
#include "cells/DataProvider.h"
#include "cells/HandlerList.h"
#include "cells/RawValue.h"

namespace korvex {

/// Reaches the value stored under a fixed text key, for code that names a value instead of holding
/// a cell. The same value as a cell of type T whose name is the key (with UseNameAsKey).
template <CellValue T>
class DataAccessor {
public:
    explicit DataAccessor(std::string key) : key(std::move(key)) {}
    DataAccessor(const DataAccessor& other) : key(other.key) {}
    DataAccessor& operator=(const DataAccessor& other) {
        key = other.key;
        return *this;
    }

    const std::string& Key() const { return key; }

    /// The stored value; a key nobody has written yet asserts (naming the key) and gives T{}.
    T Value() const { return DataProvider<T>::GetValue(CellKeyView::Text(key)); }
    /// Stores and notifies unless the key holds an equal value already.
    void SetValue(T value) const { DataProvider<T>::SetValue(CellKeyView::Text(key), std::move(value)); }
    bool TryGetValue(T& value) const { return DataProvider<T>::TryGetValue(CellKeyView::Text(key), value); }
    operator T() const { return Value(); }
    std::string ToString() const { return TextOf(Value()); }

    HandlerList<EventProvider<T>> OnValueChange{KeySource{&KeyOf, this}};

private:
    static CellKeyView KeyOf(const void* self) {
        return CellKeyView::Text(static_cast<const DataAccessor*>(self)->key);
    }

    std::string key;
};

using BoolDataAccessor = DataAccessor<bool>;
using IntDataAccessor = DataAccessor<int>;
using FloatDataAccessor = DataAccessor<float>;
using DoubleDataAccessor = DataAccessor<double>;
using StringDataAccessor = DataAccessor<std::string>;
using Vector2DataAccessor = DataAccessor<glm::vec2>;
using Vector3DataAccessor = DataAccessor<glm::vec3>;
using QuaternionDataAccessor = DataAccessor<glm::quat>;

}  // namespace korvex
