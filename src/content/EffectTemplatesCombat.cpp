/*
 * Stores recipes for the blood splats, ground decals, weapon flashes and explosions in the
 * engine's template registry. Registration builds the decal mesh and the blood materials once; the
 * recipes capture them by value and create game objects when they are run, later and possibly many
 * times. Most looks are a root object with several emitter children layered by lifetime, while the
 * ground splat is a still mesh. Fields left out of an EmitterLook keep its defaults, and those
 * written must follow its declaration order.
 */
#include <array>
#include <cmath>

#include "content/EffectRecipe.h"
#include "content/EffectTemplates.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

// Splats, hits and explosions: short bursts, each over well before the pool takes it back.

namespace korvex {

namespace {

using Shape = ParticleEmitter::EmitShape;
using Quad = ParticleQuad::Shape;

/// Blood by zombie level: red, toxic green, purple, orange.
constexpr std::array<glm::vec4, EffectPaths::kZombieLevels> kSplatColors = {{
    {0.72f, 0.04f, 0.05f, 1.0f},
    {0.38f, 0.78f, 0.12f, 1.0f},
    {0.55f, 0.16f, 0.72f, 1.0f},
    {0.95f, 0.45f, 0.05f, 1.0f},
}};
// Multiplies the RGB of the spray: level 0 red goes from 0.72 to about 0.40.
constexpr float kChunkShade = 0.55f;  // chunks are darker than the spray
// Replaces the alpha of the blood colour for the mist, which then fades from 0.55 to nothing.
constexpr float kMistAlpha = 0.55f;
const char* const kGroundSplatMesh = "Effect Ground Splat";

// The ground decal: a pool with droplets around it (angle degrees, distance m, radius m).
constexpr float kPoolRadius = 0.55f;
// Shared by the pool and its droplets, so they form one flat layer.
constexpr float kDecalThickness = 0.02f;
// Some droplets merge with the pool and others stand free. The first reaches in to 0.66 - 0.16 =
// 0.50 m, inside the 0.55 m pool; the fourth starts at 0.84 - 0.08 = 0.76 m and leaves a gap.
constexpr std::array<glm::vec3, 7> kDroplets = {{
    {10.0f, 0.66f, 0.16f},
    {62.0f, 0.78f, 0.09f},
    {118.0f, 0.62f, 0.18f},
    {171.0f, 0.84f, 0.08f},
    {214.0f, 0.64f, 0.14f},
    {263.0f, 0.80f, 0.11f},
    {318.0f, 0.70f, 0.13f},
}};

constexpr glm::vec4 kSparkColor{1.0f, 0.92f, 0.55f, 1.0f};
constexpr glm::vec4 kFireColor{1.0f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 kFlashColor{1.0f, 0.95f, 0.7f, 1.0f};
// Already translucent, and the smoke emitters scale this alpha on down to 0 over each particle's
// life.
constexpr glm::vec4 kSmokeColor{0.55f, 0.55f, 0.58f, 0.6f};
constexpr glm::vec4 kDebrisColor{0.22f, 0.18f, 0.16f, 1.0f};
constexpr glm::vec4 kGooColor{0.62f, 0.85f, 0.22f, 1.0f};
constexpr glm::vec4 kGooPuffColor{0.80f, 0.90f, 0.40f, 0.7f};

// Takes the recipe by value and moves it on, so captured meshes and materials travel with it.
// Callers pass both the char constants and the built per-level strings as the path.
void Register(const std::string& path, TemplateRecipe recipe) {
    Engine::Get().Templates().Register(path, std::move(recipe));
}

// Merges the pool and its droplets into a single mesh, so a decal needs one renderer. The returned
// id is shared by the decals of all four zombie levels; their colour comes from the material
// instead.
MeshId BuildGroundSplatMesh() {
    MeshBuilder builder;
    builder.Cylinder(kPoolRadius, kDecalThickness, 16);
    for (const glm::vec3& droplet : kDroplets) {
        // Converts polar to flat XZ coordinates: the droplet at 62 degrees and 0.78 m lands near x
        // 0.37, z 0.69.
        const float angle = glm::radians(droplet.x);
        const glm::vec3 at(std::cos(angle) * droplet.y, 0.0f, std::sin(angle) * droplet.y);
        builder.Cylinder(droplet.z, kDecalThickness, 8, MeshPart::At(at));
    }
    return Graphics::Get().Meshes().Register(kGroundSplatMesh, builder.Build());
}

// Darkens the RGB alone and keeps alpha, so a translucent colour stays as translucent; a shade of
// 1 returns the colour unchanged.
glm::vec4 Shaded(const glm::vec4& color, float shade) { return {glm::vec3(color) * shade, color.a}; }

// Three layers of blood from one colour. Strength scales the size of all three, and the count and
// speed of the spray and chunks. Counts are cut to whole numbers: at 1.8 the spray has 39
// particles (39.6) and the chunks 10 (10.8). A strength below 1/6 would leave no chunks.
void AddSpray(Transform& root, const glm::vec4& color, float strength) {
    AddEmitter(root, {.name = "Spray",
                      .burst = static_cast<int>(22 * strength),
                      .lifetime = {0.45f, 0.8f},
                      .speed = glm::vec2(3.0f, 6.5f) * strength,
                      .size = glm::vec2(0.12f, 0.3f) * strength,
                      .color = color,
                      .gravity = 14.0f,
                      .drag = 0.5f,
                      .shape = Shape::Cone,
                      .radius = 0.2f,
                      .coneAngle = 55.0f,
                      .endSize = 0.6f});
    // Heavier than the spray and without drag. Shape and end size are left out, so chunks leave
    // from a sphere in every direction and keep their full size.
    AddEmitter(root, {.name = "Chunks",
                      .burst = static_cast<int>(6 * strength),
                      .lifetime = {0.5f, 0.9f},
                      .speed = glm::vec2(2.0f, 4.0f) * strength,
                      .size = glm::vec2(0.12f, 0.2f) * strength,
                      .color = Shaded(color, kChunkShade),
                      .gravity = 16.0f,
                      .radius = 0.2f,
                      .quad = Quad::Square});
    // The burst stays at 5 whatever the strength; a bigger splat gets larger puffs, not more.
    // Growing to 1.8 times while fading to zero makes them dissolve instead of vanishing at once.
    AddEmitter(root, {.name = "Mist",
                      .burst = 5,
                      .lifetime = {0.3f, 0.5f},
                      .speed = {0.5f, 1.2f},
                      .size = glm::vec2(0.4f, 0.7f) * strength,
                      .color = {glm::vec3(color), kMistAlpha},
                      .radius = 0.2f,
                      .endSize = 1.8f,
                      .endAlpha = 0.0f});
}

// The mesh has to be built first, because the decal recipes capture its id. The loop covers every
// level up to kZombieLevels, the same bound BuildParticleManager uses to list the paths.
void RegisterSplats() {
    const MeshId decal = BuildGroundSplatMesh();
    for (int level = 0; level < EffectPaths::kZombieLevels; ++level) {
        // Copied into the recipe, since the recipe runs long after this loop's variables are gone.
        const glm::vec4 color = kSplatColors[static_cast<size_t>(level)];
        Register(EffectPaths::ZombieSplat(level), [color](Transform* parent) {
            GameObject* root = GameObject::Create("Zombie Splat", parent);
            AddSpray(root->transform, color, 1.0f);
            return root;
        });
        // One material per level, made here and not in the recipe, so all decals of that level
        // share it. The shade of 0.55 + 0.2 = 0.75 lies between the chunks and the spray, and a
        // red of 0.72 becomes 0.54. No outline is wanted around a flat stain.
        MaterialPtr blood = EffectMaterial("Ground Splat", Shaded(color, kChunkShade + 0.2f), false);
        Register(EffectPaths::ZombieGroundSplat(level), [decal, blood](Transform* parent) {
            GameObject* root = GameObject::Create("Zombie Ground Splat", parent);
            // The same turn that BuildParticleManager gives the spawner as splatGroundRotation.
            root->transform.SetLocalRotation(GroundSplatTurn());
            root->AddComponent<MeshRenderer>(decal, blood);
            return root;
        });
    }
    // The boss has no colour of its own: it reuses the level 0 red, with a strength of 1.8 in
    // place of 1.
    Register(EffectPaths::kBossSplat, [](Transform* parent) {
        GameObject* root = GameObject::Create("Boss Splat", parent);
        AddSpray(root->transform, kSplatColors[0], 1.8f);
        return root;
    });
}

// The hit, the launch and the two explosions. None of these emitters loops or has a rate, so each
// effect is one burst whose length is set by its longest lifetime.
void RegisterWeaponEffects() {
    Register(EffectPaths::kShotHit, [](Transform* parent) {
        GameObject* root = GameObject::Create("Shot Hit", parent);
        AddEmitter(root->transform, {.name = "Sparks",
                                     .burst = 9,
                                     .lifetime = {0.15f, 0.3f},
                                     .speed = {3.0f, 6.0f},
                                     .size = {0.07f, 0.13f},
                                     .color = kSparkColor,
                                     .gravity = 6.0f,
                                     .radius = 0.05f,
                                     .quad = Quad::Square});
        // A shade of 1 leaves the level 0 red as it is, so a hit puffs the same colour whatever
        // the level of the zombie.
        AddEmitter(root->transform, {.name = "Puff",
                                     .burst = 4,
                                     .lifetime = {0.2f, 0.35f},
                                     .speed = {0.5f, 1.5f},
                                     .size = {0.2f, 0.35f},
                                     .color = Shaded(kSplatColors[0], 1.0f),
                                     .radius = 0.1f,
                                     .endSize = 1.6f,
                                     .endAlpha = 0.0f});
        return root;
    });
    Register(EffectPaths::kRocketShoot, [](Transform* parent) {
        GameObject* root = GameObject::Create("Rocket Shoot", parent);
        // Gone after 0.2 s at most, while the smoke beside it lasts up to 0.8 s and is what
        // remains of the launch.
        AddEmitter(root->transform, {.name = "Flash",
                                     .burst = 6,
                                     .lifetime = {0.1f, 0.2f},
                                     .speed = {1.0f, 2.5f},
                                     .size = {0.3f, 0.5f},
                                     .color = kFireColor,
                                     .shape = Shape::Cone,
                                     .coneAngle = 20.0f,
                                     .endAlpha = 0.0f});
        // The gravity is negative, opposite in sign to that of the falling sparks and debris, and
        // drag brakes the puffs soon after the burst.
        AddEmitter(root->transform, {.name = "Smoke",
                                     .burst = 8,
                                     .lifetime = {0.4f, 0.8f},
                                     .speed = {0.5f, 1.5f},
                                     .size = {0.3f, 0.6f},
                                     .color = kSmokeColor,
                                     .gravity = -0.5f,
                                     .drag = 1.0f,
                                     .radius = 0.15f,
                                     .endSize = 2.0f,
                                     .endAlpha = 0.0f});
        return root;
    });
    // The blast volume and its sizing are the weapons' part; the look scales with the object.
    Register(EffectPaths::kRocketExplosion, [](Transform* parent) {
        GameObject* root = GameObject::Create("Rocket Explosion", parent);
        Transform& at = root->transform;
        // Smoke first, so the fire is drawn over it.
        AddEmitter(at, {.name = "Smoke",
                        .burst = 20,
                        .lifetime = {1.0f, 2.0f},
                        .speed = {1.0f, 3.0f},
                        .size = {0.8f, 1.5f},
                        .color = kSmokeColor,
                        .gravity = -1.2f,
                        .drag = 1.5f,
                        .radius = 0.6f,
                        .endSize = 2.2f,
                        .endAlpha = 0.0f});
        // The shortest layer: it ends by 0.25 s, before the first fireball particle dies at 0.35
        // s, so fire is still there when the flash goes out.
        AddEmitter(at, {.name = "Flash",
                        .burst = 6,
                        .lifetime = {0.15f, 0.25f},
                        .speed = {0.0f, 1.0f},
                        .size = {1.5f, 2.5f},
                        .color = kFlashColor,
                        .radius = 0.2f,
                        .endAlpha = 0.0f});
        // Fast at the start, up to 9, but a drag of 3 checks the spread, which gives a ball and
        // not an ever-widening ring. It ends at a fifth of its alpha, so a faint edge is left when
        // a particle dies.
        AddEmitter(at, {.name = "Fireball",
                        .burst = 40,
                        .lifetime = {0.35f, 0.7f},
                        .speed = {4.0f, 9.0f},
                        .size = {0.6f, 1.2f},
                        .color = kFireColor,
                        .drag = 3.0f,
                        .radius = 0.5f,
                        .endSize = 1.6f,
                        .endAlpha = 0.2f});
        // Without drag and with strong gravity, the squares fly out of the cone in arcs, outliving
        // the fireball.
        AddEmitter(at, {.name = "Debris",
                        .burst = 12,
                        .lifetime = {0.8f, 1.4f},
                        .speed = {6.0f, 10.0f},
                        .size = {0.1f, 0.2f},
                        .color = kDebrisColor,
                        .gravity = 15.0f,
                        .shape = Shape::Cone,
                        .radius = 0.3f,
                        .coneAngle = 50.0f,
                        .quad = Quad::Square});
        return root;
    });
    // Built like the rocket's explosion but slower and longer. Its smoke can live 3 s, the longest
    // lifetime in these combat effects, so it decides how long this object must stay out before it
    // is reused.
    Register(EffectPaths::kFatZombieExplosion, [](Transform* parent) {
        GameObject* root = GameObject::Create("Fat Zombie Explosion", parent);
        root->transform.SetLocalRotation(FatZombieExplosionTurn());
        Transform& at = root->transform;
        AddEmitter(at, {.name = "Smoke",
                        .burst = 12,
                        .lifetime = {1.5f, 3.0f},
                        .speed = {0.5f, 1.5f},
                        .size = {1.0f, 1.6f},
                        .color = kSmokeColor,
                        .gravity = -0.8f,
                        .drag = 1.0f,
                        .radius = 0.8f,
                        .endSize = 2.0f,
                        .endAlpha = 0.0f});
        // The main layer, with 50 particles in a wide 70 degree cone. Strong gravity and little
        // drag make the drops fall in arcs, shrinking to 0.7 of their size.
        AddEmitter(at, {.name = "Goo",
                        .burst = 50,
                        .lifetime = {0.8f, 1.5f},
                        .speed = {5.0f, 10.0f},
                        .size = {0.25f, 0.5f},
                        .color = kGooColor,
                        .gravity = 12.0f,
                        .drag = 0.3f,
                        .shape = Shape::Cone,
                        .radius = 0.5f,
                        .coneAngle = 70.0f,
                        .endSize = 0.7f});
        // Starts at alpha 0.7 from its colour and thins to zero while growing 2.5 times, filling
        // the space between the goo and the slower smoke.
        AddEmitter(at, {.name = "Puff",
                        .burst = 20,
                        .lifetime = {1.0f, 2.0f},
                        .speed = {2.0f, 4.0f},
                        .size = {0.8f, 1.4f},
                        .color = kGooPuffColor,
                        .drag = 2.0f,
                        .radius = 0.6f,
                        .endSize = 2.5f,
                        .endAlpha = 0.0f});
        return root;
    });
}

}  // namespace

// Called from RegisterEffectTemplates. The two groups share no state, so their order is free.
void RegisterCombatEffects() {
    RegisterSplats();
    RegisterWeaponEffects();
}

}  // namespace korvex
