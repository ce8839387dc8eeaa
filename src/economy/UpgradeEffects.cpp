/*
 * Plays the feedback for a purchase through one shared punch helper, and skips the effects whose
 * singleton is absent.
 */
#include "economy/UpgradeEffects.h"

#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "vehicle/KorvexController.h"

namespace korvex::UpgradeEffects {

namespace {

void Punch(GameObject& object, float amount) {
    // Without this a new punch could start from a half-swollen scale.
    Tweens::Complete(&object);
    DoPunchScale(object.transform, glm::vec3(amount), kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

}  // namespace

void PartUpgraded(GameObject* part, float partFactor) {
    if (!part) return;
    // The x scale stands for all three axes. A part at scale 2 with a factor of 0.5 is punched by
    // 1.0, and the vehicle by 0.1.
    const float partScale = part->transform.LocalScale().x;
    Punch(*part, partScale * partFactor);
    if (KorvexController* vehicle = KorvexController::instance)
        Punch(vehicle->gameObject(), partScale * kPartPunchOfVehicle);
    if (SpawnParticleEffects::instance) SpawnParticleEffects::instance->SpawnUpgradePartEffect(part);
    if (SFXManager::instance) SFXManager::instance->PlayUpgradeWeaponSound();
}

void VehicleUpgraded() {
    if (SpawnParticleEffects::instance) SpawnParticleEffects::instance->SpawnUpgradeCarEffect();
    if (SFXManager::instance) SFXManager::instance->PlayUpgradeSound();
    KorvexController* vehicle = KorvexController::instance;
    // Checked this late because only the punch needs the vehicle here.
    if (!vehicle) return;
    GameObject& body = vehicle->gameObject();
    Punch(body, body.transform.LocalScale().x * kVehiclePunch);
}

}  // namespace korvex::UpgradeEffects
