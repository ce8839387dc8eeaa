#pragma once
#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"

namespace korvex {

class GameObject;
class Transform;
class UAConsoleController;

/// The cash's looks that the creative console swaps between: a dropped pickup and a stacked piece per
/// look (cash, coin, bones, skull). The cash's own templates are EffectPaths::kCashPickup and
/// VehicleTemplates::kStackedBill.
namespace MoneyLookPaths {
inline constexpr const char* kCoinPickup = "Pickups/Coin";
inline constexpr const char* kBonePickup = "Pickups/Bones";
inline constexpr const char* kSkullPickup = "Pickups/Skull";
inline constexpr const char* kStackedCoin = "Money/Stacked Coin";
inline constexpr const char* kStackedBones = "Money/Stacked Bones";
inline constexpr const char* kStackedSkull = "Money/Stacked Skull";
}  // namespace MoneyLookPaths

/// A dropped piece of cash in `look`: tagged "Money", caught by the money attractor's volume, flies to
/// the vehicle with a `trailColor` trail and stacks on arrival.
GameObject* BuildMoneyPickup(Transform* parent, const char* name, MeshId mesh, const MaterialPtr& look,
                             const glm::vec4& trailColor);
/// A piece on the vehicle's stack, `scale` on its model, with the trail it shows flying to the bank.
GameObject* BuildStackedMoney(Transform* parent, const char* name, MeshId mesh, const MaterialPtr& look,
                              const glm::vec3& scale, const glm::vec4& trailColor);

/// Registers the coin, bones and skull templates (again after an Engine::Reset).
void RegisterMoneyLooks();
/// Gives the console every look's template path, cash included.
void WireMoneyLooks(UAConsoleController& console);

}  // namespace korvex
