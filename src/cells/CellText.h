#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace korvex {

/// The text form of cell values, as labels and text links show them.
/// bool: "True"/"False"; integers in decimal without grouping; floating point as the shortest text
/// that reads back to the same number ("1.5", "3", "NaN", "Infinity"); vectors "(x, y, z)" with two
/// decimals; rotations "(x, y, z, w)" with five.
std::string TextOf(bool value);
std::string TextOf(int value);
std::string TextOf(float value);
std::string TextOf(double value);
inline const std::string& TextOf(const std::string& value) { return value; }
std::string TextOf(const glm::vec2& value);
std::string TextOf(const glm::vec3& value);
std::string TextOf(const glm::quat& value);

}  // namespace korvex
