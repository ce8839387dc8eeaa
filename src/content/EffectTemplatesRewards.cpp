/*
 * Registers the recipes for upgrade bursts, the stash puff, the gas collect effect, the plus-one
 * pop-up and the pickups for cash, fuel and boosts. Meshes and materials for the pop-up and
 * pickups are made once during registration and captured by the recipes, so spawned copies share
 * them. A fuel or boost pickup pairs a drawn mesh with a tagged trigger sphere on a child object.
 * Boost pickups are tied together by index: look, icon, path and boost type must keep one order.
 */
#include "content/GameCells.h"
#include "content/hub/RvPickupBehaviour.h"
#include "platform/physics/SphereCollider.h"
#include "retention/RVCollectibleController.h"
#include <array>

#include "content/EffectRecipe.h"
#include "content/EffectTemplates.h"
#include "content/MoneyLooks.h"
#include "content/Palette.h"
#include "feedback/MakeParticleTrackToObject.h"
#include "feedback/PopUpRise.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

// Upgrade bursts, the stash puff, the gas-can collect, the plus-one pop-up, and the pickups that
// killed zombies leave behind.

namespace korvex {

namespace {

using Shape = ParticleEmitter::EmitShape;
using Quad = ParticleQuad::Shape;

// The four-component colours below tint emitters and materials; the three-component ones are
// written into mesh parts.
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.15f, 1.0f};
constexpr glm::vec4 kConfettiCyan{0.25f, 0.85f, 0.95f, 1.0f};
constexpr glm::vec4 kConfettiPink{1.0f, 0.40f, 0.70f, 1.0f};
constexpr glm::vec4 kSparkle{1.0f, 0.97f, 0.75f, 1.0f};
constexpr glm::vec4 kPuffWhite{0.96f, 0.96f, 0.94f, 0.85f};
// Shared by the cash pickup, the glints of the stash puff and the bills of the instant-cash icon,
// so these change together.
constexpr glm::vec4 kCashGreen{0.36f, 0.76f, 0.36f, 1.0f};
constexpr glm::vec4 kFuelOrange{1.0f, 0.62f, 0.12f, 1.0f};
constexpr glm::vec3 kCanRed{0.86f, 0.13f, 0.10f};
constexpr glm::vec3 kCanDark{0.18f, 0.18f, 0.20f};
constexpr glm::vec3 kCanSpout{0.95f, 0.80f, 0.12f};
constexpr glm::vec3 kPedestal{0.95f, 0.95f, 0.92f};
constexpr glm::vec3 kSteel{0.80f, 0.82f, 0.86f};

// Pickups: how far the vehicle reaches them from (metres) and how high the icon floats.
constexpr float kPickupVolumeRadius = 1.2f;
// Measured from the pickup's base to the middle of the icon; the sparkle emitter is placed at the
// same height to surround it.
constexpr float kIconHeight = 1.1f;

// The name goes into the mesh and object names, and the colour tints both the icon and the
// sparkles.
struct BoostLook {
    const char* name;
    glm::vec3 color;
};
/// In boost order, matching EffectPaths::kRvPickups.
constexpr std::array<BoostLook, 4> kBoostLooks = {{
    {"Speed", {0.22f, 0.55f, 1.0f}},
    {"AutoBank", {0.30f, 0.80f, 0.40f}},
    {"InstantCash", {1.0f, 0.80f, 0.15f}},
    {"MoneyMagnet", {0.92f, 0.22f, 0.22f}},
}};

void Register(const std::string& path, TemplateRecipe recipe) {
    Engine::Get().Templates().Register(path, std::move(recipe));
}

// Puts the colour into the mesh part itself, so a many-coloured model needs one mesh and one plain
// white material.
MeshPart Own(const glm::vec3& position, const glm::vec3& euler, const glm::vec3& color) {
    return MeshPart::At(position, euler).Color(color, 0.0f);
}

MeshId BuildPlusOneMesh() {
    // Upright in XY, facing -Z, so a pop-up turned like the camera faces it.
    const glm::vec3 white(1.0f);
    MeshBuilder builder;
    builder.Box({0.5f, 0.14f, 0.1f}, MeshPart::At({-0.32f, 0.0f, 0.0f}).Color(white));
    builder.Box({0.14f, 0.5f, 0.1f}, MeshPart::At({-0.32f, 0.0f, 0.0f}).Color(white));
    builder.Box({0.16f, 0.72f, 0.1f}, MeshPart::At({0.32f, 0.0f, 0.0f}).Color(white));
    // The flag of the one, tilted 35 degrees about Z and placed left of the stem's top.
    builder.Box({0.24f, 0.12f, 0.1f}, MeshPart::At({0.22f, 0.28f, 0.0f}, {0.0f, 0.0f, 35.0f}).Color(white));
    builder.Box({0.42f, 0.12f, 0.1f}, MeshPart::At({0.32f, -0.32f, 0.0f}).Color(white));
    return Graphics::Get().Meshes().Register("Effect Plus One", builder.Build());
}

// The origin is at the base: the body is 1 m tall and centred at 0.5, so the can stands on its
// spawn point. The handle starts at 1.07, a little clear of the body's top, and the spout leans
// outwards.
MeshId BuildGasCanMesh() {
    MeshBuilder builder;
    builder.RoundedBox({0.8f, 1.0f, 0.4f}, 0.08f, 2, Own({0.0f, 0.5f, 0.0f}, {}, kCanRed));
    builder.Box({0.5f, 0.1f, 0.12f}, Own({-0.05f, 1.12f, 0.0f}, {}, kCanDark));
    builder.Cylinder(0.07f, 0.35f, 8, Own({0.3f, 1.1f, 0.0f}, {0.0f, 0.0f, -35.0f}, kCanSpout));
    return Graphics::Get().Meshes().Register("Pickup Gas Can", builder.Build());
}

// Adds the icon for one boost index to a mesh that already has its pedestal. Index 3 is handled by
// the default branch, so a fifth boost would also show the magnet until it has a case of its own.
void AddIcon(MeshBuilder& builder, size_t kind, const glm::vec3& color) {
    const float y = kIconHeight;
    switch (kind) {
        case 0:  // two chevrons: speed
            // Two bars tilted by 40 degrees either way make each chevron. They sit 0.12 above and
            // below the middle, and half a bar drops 0.2 * sin 40 = 0.13, so they meet at the
            // right and the arrow points to +X.
            for (float x : {-0.18f, 0.18f}) {
                builder.Box({0.4f, 0.12f, 0.12f}, Own({x, y + 0.12f, 0.0f}, {0.0f, 0.0f, -40.0f}, color));
                builder.Box({0.4f, 0.12f, 0.12f}, Own({x, y - 0.12f, 0.0f}, {0.0f, 0.0f, 40.0f}, color));
            }
            break;
        case 1:  // a small bank: automatic banking
            builder.Box({0.8f, 0.1f, 0.3f}, Own({0.0f, y - 0.3f, 0.0f}, {}, color));
            for (float x : {-0.25f, 0.0f, 0.25f})
                builder.Cylinder(0.06f, 0.45f, 8, Own({x, y - 0.02f, 0.0f}, {}, color));
            // Four segments turn the cone into a pyramid roof, here rotated 45 degrees about Y.
            builder.Cone(0.55f, 0.3f, 4, Own({0.0f, y + 0.36f, 0.0f}, {0.0f, 45.0f, 0.0f}, color));
            break;
        // The bills take kCashGreen, so this boost's gold shows in its sparkles and not in the
        // icon. With i - 1 running -1, 0, 1, they sit at x -0.12, 0 and 0.12 and roll -15, 0 and
        // 15 degrees; stepping z by -0.05 keeps them from lying in one plane.
        case 2:  // a fan of bills: instant cash
            for (int i = 0; i < 3; ++i)
                builder.Bill({0.5f, 0.9f}, 0.04f,
                             Own({(i - 1) * 0.12f, y, i * -0.05f}, {70.0f, 0.0f, (i - 1) * 15.0f},
                                 glm::vec3(kCashGreen)));
            break;
        default:  // a horseshoe magnet: wider magnet
            for (float x : {-0.25f, 0.25f}) {
                builder.Box({0.16f, 0.5f, 0.16f}, Own({x, y + 0.05f, 0.0f}, {}, color));
                // The steel tip starts where the leg ends: the leg's top is y + 0.05 + 0.25 = y +
                // 0.30, and so is the tip's bottom, y + 0.37 - 0.07.
                builder.Box({0.16f, 0.14f, 0.16f}, Own({x, y + 0.37f, 0.0f}, {}, kSteel));
            }
            // As wide as both legs together, from -0.33 to 0.33, and overlapping their lower ends
            // by 0.03 so that no gap shows.
            builder.Box({0.66f, 0.16f, 0.16f}, Own({0.0f, y - 0.25f, 0.0f}, {}, color));
            break;
    }
}

// The kind indexes kBoostLooks without a check, so it must be below the table's size. Each kind
// gets its own mesh name, such as "Pickup RV Speed".
MeshId BuildRvPickupMesh(size_t kind) {
    MeshBuilder builder;
    builder.Cylinder(0.6f, 0.1f, 16, Own({0.0f, 0.05f, 0.0f}, {}, kPedestal));
    AddIcon(builder, kind, kBoostLooks[kind].color);
    return Graphics::Get().Meshes().Register(std::string("Pickup RV ") + kBoostLooks[kind].name,
                                             builder.Build());
}

/// A child tagged `tag` with a trigger sphere: the volume the vehicle meets; its parent is the pickup.
GameObject* AddPickupVolume(Transform& root, const char* tag) {
    // The tag sits on this child and not on the root, so code that meets the volume has to go to
    // its parent for the whole pickup. The child is returned so that a caller can hang more on it,
    // as the boost pickups do.
    GameObject* volume = GameObject::Create("Pickup Volume", &root);
    volume->SetTag(tag);
    auto* sphere = volume->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(kPickupVolumeRadius);
    return volume;
}

// Effects made of emitters alone, which need no mesh or material prepared before their recipes are
// stored.
void RegisterBursts() {
    Register(EffectPaths::kUpgradeCar, [](Transform* parent) {
        GameObject* root = GameObject::Create("Upgrade Car", parent);
        // An emitter has a single colour, so mixed confetti takes three emitters: 3 * 16 = 48
        // pieces in all.
        for (const glm::vec4& color : {kGold, kConfettiCyan, kConfettiPink}) {
            AddEmitter(root->transform, {.name = "Confetti",
                                         .burst = 16,
                                         .lifetime = {1.0f, 1.6f},
                                         .speed = {6.0f, 10.0f},
                                         .size = {0.12f, 0.22f},
                                         .color = color,
                                         .gravity = 9.0f,
                                         .drag = 0.8f,
                                         .shape = Shape::Cone,
                                         .radius = 0.8f,
                                         .coneAngle = 35.0f,
                                         .quad = Quad::Square});
        }
        // Raised 1 m and spread over a 1.5 m sphere, so it surrounds the vehicle, while the
        // confetti shoots from the root. The negative gravity works against that of the confetti.
        AddEmitter(root->transform, {.name = "Sparkles",
                                     .burst = 24,
                                     .lifetime = {0.8f, 1.4f},
                                     .speed = {0.5f, 1.0f},
                                     .size = {0.15f, 0.3f},
                                     .color = kSparkle,
                                     .gravity = -1.5f,
                                     .radius = 1.5f,
                                     .endSize = 0.3f,
                                     .endAlpha = 0.0f,
                                     .offset = {0.0f, 1.0f, 0.0f}});
        return root;
    });
    Register(EffectPaths::kUpgradePart, [](Transform* parent) {
        GameObject* root = GameObject::Create("Upgrade Part", parent);
        // Leaves alpha alone and shrinks to a fifth, so the sparkles end as points; the glints
        // below do the reverse, keeping their size and fading.
        AddEmitter(root->transform, {.name = "Sparkles",
                                     .burst = 20,
                                     .lifetime = {0.5f, 0.9f},
                                     .speed = {2.0f, 4.0f},
                                     .size = {0.12f, 0.22f},
                                     .color = kSparkle,
                                     .drag = 2.0f,
                                     .radius = 0.3f,
                                     .endSize = 0.2f});
        AddEmitter(root->transform, {.name = "Glints",
                                     .burst = 8,
                                     .lifetime = {0.6f, 1.0f},
                                     .speed = {1.0f, 2.5f},
                                     .size = {0.1f, 0.16f},
                                     .color = kGold,
                                     .gravity = -1.0f,
                                     .radius = 0.3f,
                                     .endAlpha = 0.0f,
                                     .quad = Quad::Square});
        return root;
    });
    Register(EffectPaths::kStashPoof, [](Transform* parent) {
        GameObject* root = GameObject::Create("Stash Poof", parent);
        root->transform.SetLocalRotation(StashPoofTurn());
        // The strong drag stops the puff close to where it starts, and it then swells to 2.2 times
        // its size while fading.
        AddEmitter(root->transform, {.name = "Puff",
                                     .burst = 14,
                                     .lifetime = {0.4f, 0.7f},
                                     .speed = {1.5f, 3.0f},
                                     .size = {0.35f, 0.6f},
                                     .color = kPuffWhite,
                                     .drag = 4.0f,
                                     .radius = 0.3f,
                                     .endSize = 2.2f,
                                     .endAlpha = 0.0f});
        AddEmitter(root->transform, {.name = "Cash Glints",
                                     .burst = 8,
                                     .lifetime = {0.4f, 0.7f},
                                     .speed = {2.0f, 4.0f},
                                     .size = {0.1f, 0.15f},
                                     .color = kCashGreen,
                                     .gravity = 6.0f,
                                     .shape = Shape::Cone,
                                     .coneAngle = 40.0f,
                                     .quad = Quad::Square});
        return root;
    });
    Register(EffectPaths::kGasCollect, [](Transform* parent) {
        GameObject* root = GameObject::Create("Gas Collect", parent);
        // The emitter goes on the root itself and not on a child, so it sits on the same object as
        // the tracking component added next. The look's name and offset play no part here.
        SetUpEmitter(*root, {.burst = 16,
                             .lifetime = {0.7f, 0.95f},
                             .speed = {2.0f, 3.0f},
                             .size = {0.15f, 0.25f},
                             .color = kFuelOrange,
                             .radius = 0.3f,
                             .endSize = 0.4f});
        root->AddComponent<MakeParticleTrackToObject>();
        return root;
    });
}

// Everything made outside the recipes here exists once and is shared by all the copies spawned;
// whatever a copy must own is created inside its recipe.
void RegisterPopUpAndPickups() {
    const MeshId plusOne = BuildPlusOneMesh();
    MaterialPtr plusOneLook = EffectMaterial("Plus One", Palette::kTitleYellow, true);
    Register(EffectPaths::kPlusOne, [plusOne, plusOneLook](Transform* parent) {
        GameObject* root = GameObject::Create("Plus One", parent);
        GameObject* body = GameObject::Create("Body", &root->transform);
        body->AddComponent<MeshRenderer>(plusOne, plusOneLook);
        // The component stays on the root and is handed the child to work on, which keeps the
        // drawn mesh apart from the spawned object's own transform.
        root->AddComponent<PopUpRise>()->body = body;
        return root;
    });

    MaterialPtr billLook = EffectMaterial("Cash", kCashGreen, true);
    // Fills the path that BuildParticleManager sets as the spawner's first moneyPickup. The look
    // is built by BuildMoneyPickup, and the green is passed both in the material and as a colour.
    Register(EffectPaths::kCashPickup, [billLook](Transform* parent) {
        return BuildMoneyPickup(parent, "Cash Pickup", MeshLibrary::Builtin(MeshKind::Bill), billLook, kCashGreen);
    });

    const MeshId can = BuildGasCanMesh();
    // White, so the colours written into the meshes show. The gas can and all four boost pickups
    // share this one material, and changing it changes all five.
    MaterialPtr ownColours = EffectMaterial("Pickup", glm::vec4(1.0f), true);
    Register(EffectPaths::kGasCan, [can, ownColours](Transform* parent) {
        GameObject* root = GameObject::Create("Gas Can", parent);
        // The can is drawn on the root and its volume is an undrawn child; the boost pickups below
        // draw on the volume itself.
        root->AddComponent<MeshRenderer>(can, ownColours);
        AddPickupVolume(root->transform, "FuelPickup");
        return root;
    });

    // The index joins four things: the look, the icon, the path and the BoostType it is cast to.
    // Kind 3 is "MoneyMagnet", the magnet icon, "Pickups/RV MoneyMagnet" and the boost type of
    // value 3. Reordering one list alone would hand out a boost that doesn't match its picture.
    for (size_t kind = 0; kind < kBoostLooks.size(); ++kind) {
        const MeshId model = BuildRvPickupMesh(kind);
        const glm::vec4 glow(kBoostLooks[kind].color, 1.0f);
        // Held as a string and copied into the recipe, because the recipe needs the name each time
        // it runs.
        const std::string name = std::string("RV Pickup ") + kBoostLooks[kind].name;
        Register(EffectPaths::kRvPickups[kind], [model, ownColours, glow, name, kind](Transform* parent) {
            GameObject* root = GameObject::Create(name, parent);
            GameObject* pickup = AddPickupVolume(root->transform, "RVPickup");
            // Replaces the general "Pickup Volume" name, since this child is also the visible
            // part.
            pickup->SetName("Pickup");
            pickup->AddComponent<MeshRenderer>(model, ownColours);
            // A steady glow instead of a burst: 6 particles a second, living about 1 s, keep
            // around six in the air. As it loops, it doesn't end by itself and lasts as long as
            // the pickup is active.
            AddEmitter(pickup->transform, {.name = "Sparkles",
                                           .rate = 6.0f,
                                           .looping = true,
                                           .lifetime = {0.8f, 1.2f},
                                           .speed = {0.3f, 0.8f},
                                           .size = {0.1f, 0.18f},
                                           .color = glow,
                                           .gravity = -1.0f,
                                           .radius = 0.6f,
                                           .endAlpha = 0.0f,
                                           .offset = {0.0f, kIconHeight, 0.0f}});
            // Comes last, when the volume, the model and the sparkles are already in place under
            // the root.
            AddRvPickupBehaviour(*root, static_cast<RVCollectibleController::BoostType>(kind));
            return root;
        });
    }
}

}  // namespace

// Called from RegisterEffectTemplates. Neither half uses anything the other makes, so their order
// is free.
void RegisterRewardEffects() {
    RegisterBursts();
    RegisterPopUpAndPickups();
}

}  // namespace korvex
