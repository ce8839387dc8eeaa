#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/RendererComponent.h"
#include "platform/render/TrailStrip.h"

namespace korvex {

/// A ribbon left behind by its object: a point is recorded each frame the object has moved
/// `minVertexDistance`, and each point lives `time` seconds of game time, narrowing from
/// `startWidth` to `endWidth` and fading from `startColor` to `endColor`. Enabling starts a fresh trail.
class TrailRenderer : public RendererComponent {
public:
    // Authored
    float time = 0.5f;        // seconds a point lives, > 0
    float startWidth = 0.3f;  // metres
    float endWidth = 0.0f;    // metres
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;  // metres
    /// While false no new points are recorded; the old ones still fade out.
    bool emitting = true;

    /// Forgets every recorded point.
    void Clear();
    /// Recorded points still alive, oldest first.
    size_t PointCount() const { return recorded.size(); }

    void OnEnable() override;
    void Submit(Renderer& renderer) override;

private:
    struct Recorded {
        glm::vec3 position;
        double time;
    };
    std::vector<Recorded> recorded;  // oldest first
    glm::vec3 lastRecorded{0.0f};    // kept after its point expires, so standing still adds nothing
    bool hasRecorded = false;
    std::vector<TrailPoint> scratch;
};

}  // namespace korvex
