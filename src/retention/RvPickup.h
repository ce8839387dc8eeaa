#pragma once
#include "platform/Component.h"
#include "retention/RVCollectibleController.h"

namespace korvex {

/// Marks a rewarded-video pickup template with the boost it offers. Sits on the pickup's root,
/// the parent of the object tagged "RVPickup".
class RvPickup : public Component {
public:
    RVCollectibleController::BoostType boostType = RVCollectibleController::BoostType::Speed;
};

}  // namespace korvex
