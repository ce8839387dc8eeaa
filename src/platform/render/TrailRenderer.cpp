/*
 * Records where the object has been and hands the renderer a ribbon through those places. Submit
 * does the work in a fixed order: record the head, drop expired points, rebuild the newest-first
 * list, submit it.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

namespace korvex {

void TrailRenderer::Clear() {
    recorded.clear();
    hasRecorded = false;
}

void TrailRenderer::OnEnable() {
    // Without this, points from before a disable could join the old place to the new one.
    Clear();
    RendererComponent::OnEnable();
}

void TrailRenderer::Submit(Renderer& renderer) {
    const double now = Time::TimeSinceStart();
    // The floor keeps the age division below from dividing by zero when time is 0.
    const double life = std::max(time, 1e-3f);
    const glm::vec3 head = transform().Position();
    if (emitting && (!hasRecorded || glm::distance(lastRecorded, head) >= minVertexDistance)) {
        recorded.push_back({head, now});
        lastRecorded = head;
        hasRecorded = true;
    }
    // Points are in time order, so the first one young enough ends the expired run.
    const auto alive = std::find_if(recorded.begin(), recorded.end(),
                                    [&](const Recorded& point) { return now - point.time < life; });
    recorded.erase(recorded.begin(), alive);
    if (recorded.empty()) return;

    // Newest first, starting at where the object is now while it still emits.
    scratch.clear();
    if (emitting) scratch.push_back({head, 0.0f});
    for (auto point = recorded.rbegin(); point != recorded.rend(); ++point) {
        // With a life of 0.5 s, a point recorded 0.2 s ago gets age 0.4.
        scratch.push_back({point->position, static_cast<float>((now - point->time) / life)});
    }
    TrailStrip strip;
    // The span only views scratch, which is a member and so outlives this call.
    strip.points = scratch;
    strip.startWidth = startWidth;
    strip.endWidth = endWidth;
    strip.startColor = startColor;
    strip.endColor = endColor;
    renderer.SubmitTrail(strip);
}

}  // namespace korvex
