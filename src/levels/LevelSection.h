#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace korvex {

class Camera;
class GameObject;

/// Switches a level section's character container (its zombies and dropped cash) off while the
/// vehicle is outside the section's active box, and on again when it comes back.
class LevelSection : public Component {
public:
    static constexpr float kDefaultTicCheck = 0.3f;

    // Authored
    /// Seconds between distance checks.
    float ticCheck = kDefaultTicCheck;
    /// Each check logs the section's height in the camera's viewport (0..1).
    bool debugPos = false;
    GameObject* characterContainer = nullptr;
    /// Metres: half-width of the active box along world x.
    float xDistanceToProcess = 0.0f;
    /// Metres: half-depth of the active box along world z.
    float yDistanceToProcess = 0.0f;
    /// The section's name as the HUD shows it; the object's name when empty.
    std::string displayName;

    // Run-time state
    /// The main camera when the section was created; only the debug log uses it.
    Camera* cam = nullptr;
    /// Seconds accumulated towards the next check; starts at a random part of `ticCheck`.
    float timer = 0.0f;
    /// True while this section has switched its container off.
    bool cantSee = false;

    void Awake() override;
    void Update() override;

    /// True when `point` lies strictly inside the active box around the section (height ignored).
    bool IsNear(const glm::vec3& point) const;
    /// `displayName`, or the object's name when it is empty.
    const std::string& DisplayName() const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Check(const glm::vec3& vehicle);
};

}  // namespace korvex
