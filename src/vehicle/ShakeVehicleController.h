#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Tween.h"

namespace korvex {

class BoolScriptableData;

/// Shakes the vehicle body while it grinds a zombie too strong for the saws. The scene wires a
/// listener of `hittingToughZombie` to `StartShaking` / `StopShaking`; becoming active picks up the
/// cell's current state.
class ShakeVehicleController : public Component {
public:
    // Authored tuning: the shake of the body's local position, looping until stopped
    /// The visual body to shake (not the rigid body's object); this object when unset.
    Ref<GameObject> shakeTarget;
    float shakeDuration = 0.3f;                    // seconds of one shake cycle
    glm::vec3 shakeStrength{0.08f, 0.04f, 0.08f};  // metres per axis
    int shakeVibrato = 20;                         // moves per second
    float shakeRandomness = 90.0f;                 // degrees, 0..180

    // Cells
    BoolScriptableData* hittingToughZombie = nullptr;
    /// Held for the scene data; not read.
    BoolScriptableData* outOfFuel = nullptr;

    // Run-time state
    TweenHandle shakeTween;

    /// Rewinds any running shake and plays a fresh one.
    void StartShaking();
    /// Completes the shake at once (the body back at rest), then kills it.
    void StopShaking();

    void OnEnable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Transform& ShakenTransform();
};

}  // namespace korvex
