/*
 * Adds up the straight distances between neighbouring points; a path measures its own corners
 * through the same loop.
 */
#include "platform/navigation/NavTypes.h"

#include <glm/geometric.hpp>

namespace korvex {

float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

float NavPath::Length() const { return PathLength(corners); }

}  // namespace korvex
