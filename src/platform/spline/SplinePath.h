#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace korvex {

/// A smooth path through world points (Catmull-Rom), measured by arc length: a position fraction
/// 0..1 runs from the first point to the last at an even pace. Needs two points or more; points
/// spaced about evenly keep the curve from doubling back between them.
class SplinePath {
public:
    explicit SplinePath(std::vector<glm::vec3> points);

    /// Metres from the first point to the last along the path.
    float Length() const { return length; }
    /// The point at `fraction` (clamped to 0..1).
    glm::vec3 Evaluate(float fraction) const;
    /// Unit direction of travel at `fraction`.
    glm::vec3 Tangent(float fraction) const;
    const std::vector<glm::vec3>& Points() const { return points; }

private:
    static constexpr int kSamplesPerSegment = 16;
    glm::vec3 AtParameter(float t) const;  // t in 0..segments
    float ParameterAt(float fraction) const;

    std::vector<glm::vec3> points;
    std::vector<float> sampleLengths;  // arc length at each sample, from 0 to `length`
    float length = 0.0f;
};

}  // namespace korvex
