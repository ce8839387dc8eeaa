#pragma once
#include <glm/glm.hpp>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"

namespace korvex {

class BossController;
class Collider;
class GameObject;
class RendererComponent;

/// One limb of a boss, on an object tagged "HitMarker". The first touch of a saw's hurting volume
/// starts a hit every `timeToHitZombie` seconds, flashing the limb in its world's colour, until its
/// health is gone; then the limb shrinks to nothing, bursts into splats and tells the boss.
/// A limb counts once: it is marked destroyed only when its destroy step completes, and its hits and
/// its "HitMarker" volume stop then. A destruction the boss refuses (during its recovery after another
/// limb, or once it is dead) is not kept for later: the limb stays in play and the next hit after the
/// recovery destroys it.
class BossLimb : public Component {
public:
    static constexpr float kSawBaseDamage = 50.0f;  // added to the quality-scaled part of each hit
    static constexpr glm::vec3 kGroundSplatLift{0.0f, 0.5f, 0.0f};

    // Authored
    BossController* bossController = nullptr;
    float limbHealth = 100.0f;  // base health; times (world index * 2 + 2) at the first frame
    RendererComponent* renderer = nullptr;  // the boss body holding the limb's material
    int materialId = 0;                     // the limb's material slot on `renderer`
    GameObject* limbToShrink = nullptr;     // the visible limb, scaled to zero on destruction
    Collider* hitMarker = nullptr;          // the "HitMarker" volume, taken out of play on destruction

    // Cells
    IntScriptableData* sawQualityLevel = nullptr;
    FloatScriptableData* sawDamageAmountPerLevel = nullptr;
    FloatScriptableData* timeToHitZombie = nullptr;  // seconds per hit
    IntScriptableData* currentLevel = nullptr;

    // Run-time state
    glm::vec4 flashRedColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 originalColor{1.0f};
    bool flashingRed = false;
    bool hittingLimb = false;  // set by the first saw touch, never cleared
    bool loopingFlash = false;
    SequenceHandle hittingLimbCR;

    void Start() override;

    /// A saw's hurting volume touched the limb; a second touch changes nothing.
    void StartHittingBossLimb();
    /// Its destroy step has completed: counted by the boss, no more hits.
    bool Destroyed() const { return destroyed; }
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    virtual void SpawnKillFX();
    virtual void FlashRed();
    virtual void BackToGreen();
    /// One saw hit; destroys the limb when its health is gone.
    void HitZombie();
    void DestroyLimb();
    void FlashDone();

private:
    Sequence HitRoutine();
    float HitPeriod() const;
    /// The body's own copy of the limb's slot; nullptr when `materialId` is outside the body's slots.
    MaterialPtr LimbMaterial() const;
    /// A linear half-flash toward `to`, then `then`.
    void TweenColor(const glm::vec4& to, void (BossLimb::*then)());

    bool destroyed = false;
};

}  // namespace korvex
