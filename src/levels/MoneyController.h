#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class Animator;
class GameObject;

/// On a dropped cash pickup: a second after it appears, stops its idle animation and moves it into
/// the character container of the nearest level section, so that it is culled with that section.
/// A level without sections leaves the pickup where it is.
class MoneyController : public Component {
public:
    /// Seconds after activation before the pickup joins its section.
    static constexpr float kSettleTime = 1.0f;

    // Authored
    /// Optional: the pickup's idle animation; off once the pickup has settled, on again when it is reused.
    Animator* anim = nullptr;
    /// Optional: the child that eases toward a target; put back on the pickup's origin on every reuse.
    GameObject* followTarget = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence JoinNearestSection();
};

}  // namespace korvex
