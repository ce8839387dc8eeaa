#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "cells/CellEquality.h"

namespace korvex {

static_assert(sizeof(int) == 4, "int cells are 32-bit");

/// An untyped cell value, as display components that accept any cell see it. Empty
/// (std::monostate) until something is put in. A closed set of alternatives rather than std::any:
/// comparing, copying and printing need no allocation or type lookup.
using RawValue =
    std::variant<std::monostate, bool, int, float, double, std::string, glm::vec2, glm::vec3, glm::quat>;

/// The value types that cells, events and accessors carry.
template <class T>
concept CellValue = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::quat>;

/// Wraps a typed value without relying on the variant's converting rules.
template <CellValue T>
RawValue MakeRaw(const T& value) {
    return RawValue(std::in_place_type<T>, value);
}

/// The text form of the held value (see TextOf); empty text for an empty value.
std::string TextOf(const RawValue& value);

/// Same alternative and equal under that type's cell equality.
template <>
struct CellEquality<RawValue> {
    static bool Equal(const RawValue& a, const RawValue& b);
};

}  // namespace korvex
