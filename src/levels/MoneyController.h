#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class Animator;
class GameObject;

/// On a dropped cash pickup: a second after it appears, stops its idle animation and moves it into
/// the character container of the nearest level section, so that it is culled with that section.
/// A level without sections leaves the pickup where it is. A pickup that landed where the vehicle
/// cannot come near (behind a fence, inside a prop) then slides onto the nearest drivable ground.
class MoneyController : public Component {
public:
    /// Seconds after activation before the pickup joins its section.
    static constexpr float kSettleTime = 1.0f;
    /// Seconds a pickup out of reach takes to slide onto drivable ground.
    static constexpr float kGatherTime = 0.3f;

    // Authored
    /// Optional: the pickup's idle animation; off once the pickup has settled, on again when it is reused.
    Animator* anim = nullptr;
    /// Optional: the child that eases toward a target; put back on the pickup's origin on every reuse.
    GameObject* followTarget = nullptr;
    /// Metres from the vehicle's drivable ground (VehicleRoutes) within which the vehicle collects
    /// the pickup where it lies; 0 leaves every pickup where it lands.
    float reachableDistance = 0.0f;
    /// Metres around the pickup searched for drivable ground to move it onto; none that near
    /// leaves it where it is.
    float gatherDistance = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence JoinNearestSection();
    void GatherOntoDrivableGround();
};

}  // namespace korvex
