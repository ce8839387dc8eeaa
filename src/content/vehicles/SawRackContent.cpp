/*
 * Builds the saw rack as a SawsController root with one ready-made arrangement per quantity level.
 * BuildSawRack creates the shared materials, then BuildArrangement places each level's saws
 * through BuildSaw and appends their SetSawMat components to one flat list. Quantity and scale
 * changes go to the controller, while quality and tough-zombie changes fan out over that list, so
 * saws of every arrangement stay in step. The cells are bound inside a BuildScope, before anything
 * wakes, and must outlive the rack.
 */
#include "content/vehicles/SawRackContent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/vehicles/SawTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/TweenShortcuts.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineEffect.h"
#include "platform/render/ParticleEmitter.h"
#include "vehicle/SawsController.h"
#include "vehicle/SetSawMat.h"
#include "weapons/HurtZombie.h"

namespace korvex {

namespace {

// The index in the returned list is the quality level, so the order must stay that of
// kQualityColors.
std::vector<MaterialPtr> MakeBladeMaterials() {
    static constexpr const char* kNames[] = {"Saw Steel",   "Saw Copper",   "Saw Gold",
                                             "Saw Emerald", "Saw Sapphire", "Saw Amethyst"};
    // The loop below indexes kNames by the number of colours; adding a colour without a name stops
    // the build here instead of reading past the array.
    static_assert(std::size(kNames) == SawTuning::kQualityColors.size());
    std::vector<MaterialPtr> materials;
    for (size_t i = 0; i < SawTuning::kQualityColors.size(); ++i) {
        MaterialPtr material = Material::Make(ShaderKind::Lit, kNames[i]);
        material->SetColor(SawTuning::kQualityColors[i]);
        materials.push_back(std::move(material));
    }
    return materials;
}

GameObject* MountPart(const char* name, Transform& parent, const glm::vec3& position, const glm::vec3& size,
                      const MaterialPtr& material) {
    GameObject* part = GameObject::Create(name, &parent);
    part->transform.SetLocalPosition(position);
    part->transform.SetLocalScale(size);
    part->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Box), material);
    return part;
}

// With playOnEnable and looping, sparks run for as long as the object is active, so switching that
// object switches the effect. The zero end alpha fades each spark out.
void AddSparks(GameObject& spin) {
    auto* sparks = spin.AddComponent<ParticleEmitter>();
    sparks->looping = true;
    sparks->playOnEnable = true;
    sparks->rateOverTime = SawTuning::kSparkRate;
    sparks->startLifetime = SawTuning::kSparkLifetime;
    sparks->startSpeed = SawTuning::kSparkSpeed;
    sparks->startSize = SawTuning::kSparkSize;
    sparks->gravity = SawTuning::kSparkGravity;
    sparks->shape = ParticleEmitter::EmitShape::Cone;
    sparks->coneAngle = SawTuning::kSparkConeAngle;
    sparks->endAlphaScale = 0.0f;
}

// Returns the look component rather than the object, because the caller only needs it to wire the
// quality and tough-zombie listeners.
SetSawMat* BuildSaw(Transform& arrangement, const glm::vec3& position, const std::vector<MaterialPtr>& blades,
                    const MaterialPtr& mount, GameCells& cells) {
    GameObject* saw = GameObject::Create("Saw", &arrangement);
    saw->transform.SetLocalPosition(position);
    auto* outline = saw->AddComponent<OutlineEffect>();
    outline->frontColor = SawTuning::kOutlineColor;
    // The saw's own hurting volume rides on the vehicle's body.
    auto* hurting = saw->AddComponent<SphereCollider>();
    hurting->SetTrigger(true);
    hurting->SetRadius(SawTuning::kHurtRadius);
    saw->AddComponent<HurtZombie>();

    // The arm reaches back from the blade to the rack bar, however far ahead of it the blade sits.
    const float reach = std::max(position.z, SawTuning::kArmSize.x);
    // The centre saw sits at z 0.5, so its arm is 0.5 long and centred at -0.25, ending at the
    // bar. The outermost of five saws sits at z 0.128. The lower bound of 0.12 keeps the length
    // positive should a blade sit level with the bar or behind it.
    MountPart("Arm", saw->transform, {0.0f, 0.0f, -reach * 0.5f},
              {SawTuning::kArmSize.x, SawTuning::kArmSize.y, reach}, mount);

    // A separate child takes the blade's scale and spin, so the arm, sparks and hurting volume are
    // neither stretched nor turned.
    GameObject* blade = GameObject::Create("Blade", &saw->transform);
    blade->transform.SetLocalScale(
        {SawTuning::kBladeDiameter, SawTuning::kBladeThicknessScale, SawTuning::kBladeDiameter});
    auto* bladeRenderer =
        blade->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::SawBlade), blades.front());
    // FastBeyond360 is needed because 360 degrees is the same orientation as 0, and a
    // shortest-path turn would not move. Linear easing with a restart joins the loops without a
    // visible jerk.
    DoLocalRotate(blade->transform, {0.0f, 360.0f, 0.0f}, SawTuning::kSpinSeconds, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);

    // Sparks leave the front edge, thrown forward: the emitter's Up axis turned onto +Z.
    GameObject* spin = GameObject::Create("Saw Spin", &saw->transform);
    // Half the 0.8 diameter puts the emitter at the rim, 0.4 ahead of the blade's centre.
    spin->transform.SetLocalPosition({0.0f, 0.0f, SawTuning::kBladeDiameter * 0.5f});
    spin->transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddSparks(*spin);

    auto* looks = saw->AddComponent<SetSawMat>();
    looks->renderer = bladeRenderer;
    looks->sawMaterials = blades;
    looks->sawSpin = spin;
    looks->outlinable = outline;
    looks->redColor = SawTuning::kRedColor;
    looks->halfRedColor = SawTuning::kHalfRedColor;
    looks->sawQualityLevel = &cells.sawQualityLevel;
    looks->touchingHardZombie = &cells.hittingToughZombie;
    return looks;
}

// `saws` is appended to, not cleared, so successive calls collect the saws of all levels.
GameObject* BuildArrangement(Transform& rack, int level, const std::vector<MaterialPtr>& blades,
                             const MaterialPtr& mount, GameCells& cells, std::vector<SetSawMat*>& saws) {
    GameObject* arrangement = GameObject::Create("Saws Level " + std::to_string(level), &rack);
    const int count = level + 1;
    // Width is measured between the outer blade centres: level 4 has 5 saws and 4 gaps, giving
    // 2.48. Level 0 has one saw and a width of 0.
    const float width = static_cast<float>(count - 1) * SawTuning::kSawSpacing;
    // One arm width is added because the outer arms are centred on the ends; for five saws the bar
    // is 2.60 wide.
    MountPart("Saw Bar", arrangement->transform, glm::vec3(0.0f),
              {width + SawTuning::kArmSize.x, SawTuning::kBarHeight, SawTuning::kBarDepth}, mount);
    for (int i = 0; i < count; ++i) {
        // For five saws, i = 0 gives x -1.24, z 0.5 - 1.24 * 0.3 = 0.128 and y +0.03; i = 2 gives
        // x 0 and z 0.5. The spacing of 0.62 is less than the blade diameter, hence the
        // alternating height.
        const float x = static_cast<float>(i) * SawTuning::kSawSpacing - width * 0.5f;
        const float z = SawTuning::kForwardReach - std::abs(x) * SawTuning::kTrailPerMetre;
        const float y = (i % 2 == 0 ? 1.0f : -1.0f) * SawTuning::kHeightStagger * 0.5f;
        saws.push_back(BuildSaw(arrangement->transform, {x, y, z}, blades, mount, cells));
    }
    return arrangement;
}

// Calls `operation` on every saw that still exists, whatever the raised value.
template <class... Args>
void AddToEverySaw(ActionList<Args...>& list, Object* owner, const std::vector<SetSawMat*>& saws,
                   void (SetSawMat::*operation)()) {
    // Copied into the callback because the caller's vector is gone by the time an event fires. A
    // handle whose saw was destroyed yields null and is skipped.
    std::vector<Ref<SetSawMat>> handles(saws.begin(), saws.end());
    list.Add(owner, std::function<void(Args...)>([handles, operation](Args...) {
                 for (const Ref<SetSawMat>& saw : handles)
                     if (SetSawMat* live = saw.Get()) (live->*operation)();
             }));
}

}  // namespace

GameObject* BuildSawRack(Transform* parent, GameCells& cells) {
    // Listeners register in OnEnable: their cells must be bound before the tree wakes.
    BuildScope build;
    GameObject* rack = GameObject::Create("Saw Rack", parent);
    const std::vector<MaterialPtr> blades = MakeBladeMaterials();
    MaterialPtr mount = Material::Make(ShaderKind::Lit, "Saw Mount");
    mount->SetColor(SawTuning::kMountColor);

    auto* controller = rack->AddComponent<SawsController>();
    controller->sawsLevel = &cells.currentLevelSawUpgradeQuantity;
    controller->sawScale = &cells.sawScale;
    controller->hittingToughZombie = &cells.hittingToughZombie;
    std::vector<SetSawMat*> saws;
    // Pushed in ascending order, so the index in `levels` is the quantity level. Five levels add 1
    // + 2 + 3 + 4 + 5 = 15 saws to the list.
    for (int level = 0; level < SawTuning::kQuantityLevels; ++level)
        controller->levels.emplace_back(BuildArrangement(rack->transform, level, blades, mount, cells, saws));

    auto* quantity = rack->AddComponent<IntScriptableDataListener>();
    quantity->m_data = &cells.currentLevelSawUpgradeQuantity;
    quantity->OnChanged.Add(controller, &SawsController::SetSawLevel);

    auto* scale = rack->AddComponent<FloatScriptableDataListener>();
    scale->m_data = &cells.sawScale;
    scale->OnChanged.Add(controller, &SawsController::SetSawScale);

    auto* quality = rack->AddComponent<IntScriptableDataListener>();
    quality->m_data = &cells.sawQualityLevel;
    // Has to follow the loop above: the saw list is copied at this call, and later additions would
    // not be heard.
    AddToEverySaw(quality->OnChanged, rack, saws, &SetSawMat::SetSawMaterial);

    auto* tough = rack->AddComponent<BoolScriptableDataListener>();
    tough->m_data = &cells.hittingToughZombie;
    AddToEverySaw(tough->OnTrue, rack, saws, &SetSawMat::FlashRed);
    AddToEverySaw(tough->OnFalse, rack, saws, &SetSawMat::StopFlashingInstantly);
    return rack;
}

// GameCells::Get() runs when the template is instantiated, not at registration.
void RegisterSawRackTemplate() {
    Engine::Get().Templates().Register(std::string(kSawRackTemplate), [](Transform* parent) {
        return BuildSawRack(parent, GameCells::Get());
    });
}

}  // namespace korvex
