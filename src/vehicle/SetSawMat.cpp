/*
 * Dresses a saw in the colour of its quality level and pulses it red while the tough-zombie cell
 * stays true. The pulse is a coroutine that tints the blade's own material copy through tweens and
 * keeps the spin emitters off while it runs. The flag, the handle and the emitter list tie it to
 * the stop methods, which reset all three.
 */
#include "vehicle/SetSawMat.h"

#include "cells/ScalarCells.h"
#include "platform/ReferenceCheck.h"
#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineEffect.h"
#include "platform/render/ParticleEmitter.h"
#include "vehicle/AuthoredIndex.h"
#include "vehicle/HsvColor.h"

namespace korvex {

void SetSawMat::Start() { SetSawMaterial(); }

MaterialPtr SetSawMat::QualityMaterial() const {
    int level = 0;
    if (sawQualityLevel) sawQualityLevel->TryGetValue(level);
    const int index = AuthoredIndex(level, sawMaterials.size(), "SetSawMat: sawMaterials (saw quality)");
    return index < 0 ? nullptr : sawMaterials[index];
}

std::vector<ParticleEmitter*> SetSawMat::SpinEmitters(bool includeInactive) const {
    GameObject* spin = sawSpin.Get();
    if (!spin) return {};
    return spin->GetComponentsInChildren<ParticleEmitter>(includeInactive);
}

void SetSawMat::SetSawMaterial() {
    const MaterialPtr material = QualityMaterial();
    if (!material) return;
    const glm::vec4 color = material->Color();
    if (MeshRenderer* blade = renderer.Get()) blade->SetSharedMaterial(material);
    for (ParticleEmitter* emitter : SpinEmitters(false))
        emitter->startColor = glm::vec4(color.r, color.g, color.b, emitter->startColor.a);
    if (OutlineEffect* outline = outlinable.Get()) {
        // Hue and saturation come from the material and brightness from the outline: red over a
        // mid-grey (0.5, 0.5, 0.5) outline gives (0.5, 0, 0).
        const Hsv hue = RgbToHsv(glm::vec3(color));
        const Hsv brightness = RgbToHsv(glm::vec3(outline->frontColor));
        outline->frontColor = glm::vec4(HsvToRgb({hue.h, hue.s, brightness.v}), 1.0f);
    }
}

// Passing the blade as the last argument is what lets Complete, Rewind and Kill find this tween by
// its renderer.
TweenHandle SetSawMat::TweenBladeColor(const glm::vec4& end, float duration) {
    MeshRenderer* blade = renderer.Get();
    if (!blade) return {};
    // The blade's own copy: the shared quality material keeps its authored colour for every saw.
    return Tweens::To<glm::vec4>([blade] { return blade->Material().Color(); },
                                 [blade](glm::vec4 color) { blade->Material().SetColor(color); }, end,
                                 duration, blade);
}

void SetSawMat::FlashRed() {
    // A saw of a hidden arrangement cannot run a pulse; it would only be left marked as pulsing.
    if (flashingRed || !gameObject().ActiveInHierarchy()) return;
    flashingRed = true;
    flashRed = StartSequence(Pulse());
}

// One cycle fades to red by 0.3 s, holds to 0.5 s, fades to half red by 0.8 s and holds to 1 s,
// then either starts over or fades back to the level's colour.
Sequence SetSawMat::Pulse() {
    const MaterialPtr own = QualityMaterial();
    const glm::vec4 ownColor = own ? own->Color() : glm::vec4(1.0f);
    TweenBladeColor(redColor, kPulseTweenSeconds);
    hiddenEmitters.clear();
    // Inactive emitters are included because a repeated cycle finds them already off; without them
    // the rebuilt list would be empty and the last cycle would switch none back on.
    for (ParticleEmitter* emitter : SpinEmitters(true)) {
        emitter->gameObject().SetActive(false);
        hiddenEmitters.emplace_back(emitter);
    }
    co_await WaitSeconds(kPulseHalfCycleSeconds);

    // The red tween must be over before the next one starts, or both would write the colour.
    if (MeshRenderer* blade = renderer.Get()) Tweens::Complete(blade);
    TweenBladeColor(halfRedColor, kPulseTweenSeconds).SetEase(Ease::Linear);
    co_await WaitSeconds(kPulseHalfCycleSeconds);

    bool stillTough = false;
    if (touchingHardZombie) touchingHardZombie->TryGetValue(stillTough);
    if (stillTough) {
        // The next pulse's handle replaces this one's, so StopFlashingNow stops the pulse that runs.
        flashRed = StartSequence(Pulse());
        co_return;
    }
    flashingRed = false;
    TweenBladeColor(ownColor, kPulseTweenSeconds).SetEase(Ease::Linear);
    for (const Ref<ParticleEmitter>& emitter : hiddenEmitters)
        if (ParticleEmitter* shown = emitter.Get()) shown->gameObject().SetActive(true);
    hiddenEmitters.clear();
}

void SetSawMat::ReactivateAllEmitters() {
    for (ParticleEmitter* emitter : SpinEmitters(true)) emitter->gameObject().SetActive(true);
    hiddenEmitters.clear();
}

void SetSawMat::StopFlashingNow() {
    // Stopping the sequence first keeps it from starting another tween after the cleanup; the
    // rewind has to precede the kill, which drops the tween.
    flashRed.Stop();
    flashRed = SequenceHandle();
    flashingRed = false;
    if (MeshRenderer* blade = renderer.Get()) {
        Tweens::Rewind(blade);
        Tweens::Kill(blade);
    }
    ReactivateAllEmitters();
}

void SetSawMat::StopFlashingInstantly() {
    StopFlashingNow();
    MeshRenderer* blade = renderer.Get();
    const MaterialPtr material = QualityMaterial();
    // Rewinding may leave the blade red, where the second tween began, so the level's colour is
    // written outright. A blade without its own copy carries no tint to undo.
    if (blade && material && blade->HasOwnMaterial(0)) blade->Material().SetColor(material->Color());
}

void SetSawMat::OnDisable() {
    // The pulse sequence ends with the object; without this the saw would stay red, its sparks
    // off, and `flashingRed` would block every later pulse.
    if (flashingRed) StopFlashingInstantly();
}

void SetSawMat::RequiredReferences(ReferenceCheck& check) const {
    check.Require("renderer", renderer);
    check.Require("sawQualityLevel", sawQualityLevel);
}

}  // namespace korvex
