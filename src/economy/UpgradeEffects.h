#pragma once

namespace korvex {

class GameObject;

/// The little celebration after a purchase: the bought part (and the vehicle under it) swells and
/// wobbles back, particles burst and a sound plays. Each punch lasts 0.4 s with 10 swings, and
/// first completes any punch still running on the same object.
namespace UpgradeEffects {

inline constexpr float kPunchSeconds = 0.4f;
inline constexpr int kPunchVibrato = 10;
inline constexpr float kPunchElasticity = 1.0f;
inline constexpr float kPartPunchOfVehicle = 0.05f;  // vehicle punch, times the part's local x scale
inline constexpr float kVehiclePunch = 0.1f;         // times the vehicle's own local x scale

/// A weapon part bought or upgraded: `part` punched by `partFactor` of its local x scale, the
/// vehicle by kPartPunchOfVehicle of the part's, part particles at the part, the weapon sound.
/// Nothing without a part.
void PartUpgraded(GameObject* part, float partFactor);
/// The vehicle itself upgraded or equipped: vehicle particles and sound, then the vehicle punched
/// by kVehiclePunch of its own local x scale. Nothing but the sound without a vehicle controller.
void VehicleUpgraded();

}  // namespace UpgradeEffects
}  // namespace korvex
