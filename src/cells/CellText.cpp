/*
 * Formats single numbers through one helper and vectors and rotations through another, which takes
 * a float array and a number of decimals.
 */
#include "cells/CellText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvex {
namespace {

template <class F>
std::string ShortestText(F value) {
    // Handled first because to_chars would spell these "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no closing zero, so the end comes from its result.
    return std::string(buffer, result.ptr);
}

std::string Components(const float* values, int count, int decimals) {
    std::string text = "(";
    char buffer[64];
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ", ";
        // With two decimals, 1, 2.5 and -3 become "(1.00, 2.50, -3.00)".
        std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(values[i]));
        text += buffer;
    }
    return text + ")";
}

}  // namespace

std::string TextOf(bool value) { return value ? "True" : "False"; }
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(float value) { return ShortestText(value); }
std::string TextOf(double value) { return ShortestText(value); }

std::string TextOf(const glm::vec2& value) { return Components(&value.x, 2, 2); }
std::string TextOf(const glm::vec3& value) { return Components(&value.x, 3, 2); }
std::string TextOf(const glm::quat& value) {
    // Copied out because the order in which glm stores a quaternion's members depends on its build
    // settings.
    const float values[] = {value.x, value.y, value.z, value.w};
    return Components(values, 4, 5);
}

}  // namespace korvex
