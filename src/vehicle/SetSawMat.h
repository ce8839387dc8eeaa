#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"
#include "platform/render/Material.h"

namespace korvex {

class BoolScriptableData;
class IntScriptableData;
class MeshRenderer;
class OutlineEffect;
class ParticleEmitter;

/// One saw of the rack: its blade material, spin-particle colour and outline hue follow the saw
/// quality level; while it grinds a zombie too strong for it, it pulses red (1 s cycles that repeat
/// while `touchingHardZombie` stays true). The scene wires listeners of the quality cell to
/// `SetSawMaterial` and of the tough-zombie cell to `FlashRed` / `StopFlashingInstantly`.
class SetSawMat : public Component {
public:
    // Authored
    Ref<MeshRenderer> renderer;
    /// Blade material per saw quality level; shared by every saw, never tinted in place.
    std::vector<MaterialPtr> sawMaterials;
    /// Holder of the spin particle emitters.
    Ref<GameObject> sawSpin;
    Ref<OutlineEffect> outlinable;
    glm::vec4 redColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 halfRedColor{1.0f, 0.5f, 0.5f, 1.0f};

    // Cells
    IntScriptableData* sawQualityLevel = nullptr;
    BoolScriptableData* touchingHardZombie = nullptr;

    // Run-time state
    bool flashingRed = false;
    /// The pulse running now (a restarted pulse replaces it).
    SequenceHandle flashRed;

    static constexpr float kPulseTweenSeconds = 0.3f;
    static constexpr float kPulseHalfCycleSeconds = 0.5f;

    /// Blade, spin particles (alpha kept) and outline (brightness kept) take the quality level's colour.
    void SetSawMaterial();
    /// Starts a pulse unless one is running (or the saw is hidden).
    void FlashRed();
    /// Stops the pulse at once: tweens rewound, every spin emitter back on.
    void StopFlashingNow();
    /// `StopFlashingNow`, and the blade back to the quality level's colour.
    void StopFlashingInstantly();
    /// The quality level's material (clamped to the list), or nullptr for an empty list.
    MaterialPtr QualityMaterial() const;

    void Start() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence Pulse();
    TweenHandle TweenBladeColor(const glm::vec4& end, float duration);
    std::vector<ParticleEmitter*> SpinEmitters(bool includeInactive) const;
    void ReactivateAllEmitters();

    /// Emitters the running pulse switched off.
    std::vector<Ref<ParticleEmitter>> hiddenEmitters;
};

}  // namespace korvex
