/*
 * Runs a Catmull-Rom curve through the given points and lets callers address it by fraction of arc
 * length. The constructor walks the curve once and stores the running length at each sample.
 * Evaluate and Tangent use that table, through ParameterAt, to turn a fraction into a curve
 * parameter for AtParameter. The table is built only there, so the points must stay unchanged
 * afterwards.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>

#include "platform/Assert.h"

namespace korvex {

SplinePath::SplinePath(std::vector<glm::vec3> pathPoints) : points(std::move(pathPoints)) {
    KORVEX_ASSERT(points.size() >= 2, "a spline path needs two points or more");
    const int samples = static_cast<int>(points.size() - 1) * kSamplesPerSegment;
    sampleLengths.push_back(0.0f);
    glm::vec3 previous = points.front();
    for (int i = 1; i <= samples; ++i) {
        const glm::vec3 next = AtParameter(static_cast<float>(i) / kSamplesPerSegment);
        // Adds straight chords between samples, so on bends the total comes out slightly below the
        // true curve length.
        length += glm::length(next - previous);
        sampleLengths.push_back(length);
        previous = next;
    }
}

glm::vec3 SplinePath::AtParameter(float t) const {
    const int last = static_cast<int>(points.size()) - 1;
    // The whole part of t picks the segment and the rest becomes u. Stopping at last - 1 lets the
    // end of the path resolve: with 4 points, t = 3 gives segment 2 and u = 1.
    const int segment = std::clamp(static_cast<int>(t), 0, last - 1);
    const float u = std::clamp(t - static_cast<float>(segment), 0.0f, 1.0f);
    const glm::vec3& p1 = points[static_cast<size_t>(segment)];
    const glm::vec3& p2 = points[static_cast<size_t>(segment + 1)];
    // The ends are mirrored so the curve starts and stops along its first and last legs.
    const glm::vec3 p0 = segment > 0 ? points[static_cast<size_t>(segment - 1)] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 <= last ? points[static_cast<size_t>(segment + 2)] : 2.0f * p2 - p1;
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

float SplinePath::ParameterAt(float fraction) const {
    const float wanted = std::clamp(fraction, 0.0f, 1.0f) * length;
    // Finds the first sample at or beyond the wanted length, then interpolates from the one before
    // it. A length a quarter of the way from sample 4 to sample 5 gives index 4.25 and parameter
    // 4.25 / 16, about 0.266.
    const auto upper = std::lower_bound(sampleLengths.begin(), sampleLengths.end(), wanted);
    if (upper == sampleLengths.begin()) return 0.0f;
    if (upper == sampleLengths.end()) return static_cast<float>(sampleLengths.size() - 1) / kSamplesPerSegment;
    const float high = *upper, low = *(upper - 1);
    const float share = high > low ? (wanted - low) / (high - low) : 0.0f;
    const float index = static_cast<float>(upper - sampleLengths.begin() - 1) + share;
    return index / kSamplesPerSegment;
}

glm::vec3 SplinePath::Evaluate(float fraction) const { return AtParameter(ParameterAt(fraction)); }

glm::vec3 SplinePath::Tangent(float fraction) const {
    const float t = ParameterAt(fraction);
    constexpr float kStep = 0.01f;
    const float maxT = static_cast<float>(points.size() - 1);
    // Takes the difference of two points around t; at either end the clamp makes it one-sided.
    glm::vec3 delta = AtParameter(std::min(t + kStep, maxT)) - AtParameter(std::max(t - kStep, 0.0f));
    const float size = glm::length(delta);
    // When the two points coincide there is no direction to normalize, so +Z is returned.
    return size > 1e-6f ? delta / size : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace korvex
