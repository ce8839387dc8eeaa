#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "zombies/ZombieController.h"

namespace korvex {

class SkinnedMeshRenderer;

/// The fat zombie (a "boomer" to the daily missions): big and tumour-covered, drawn with a skinned
/// body. While it is active the zombies around it keep their colliders on; it dies in a large burst
/// and always drops cash. It keeps the ordinary zombie's throttled step.
class FatZombieController : public ZombieController {
public:
    static constexpr glm::vec3 kExplosionOffset{0.0f, 2.0f, 0.0f};

    // Authored
    SkinnedMeshRenderer* zombieSkinnedMesh = nullptr;  // the body

    // Run-time state
    /// The body's shared materials at set-up, before any theme.
    std::vector<MaterialPtr> originalMats;

    void OnEnable() override;
    void OnDisable() override;
    void KillZombie() override;
    /// The black-and-white look when the theme is on; else the authored body, tumours and emitters.
    void SetColor() override;
    void SetBlackAndWhiteTheme();
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    void SetUpZombie() override;
    void SpawnKillFX() override;
    RendererComponent* FlashedBody() const override;

private:
    void LeaveTracker();
};

}  // namespace korvex
