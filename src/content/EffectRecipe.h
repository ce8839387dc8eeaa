#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"

namespace korvex {

class GameObject;
class Transform;

/// How one particle emitter of an effect looks; the fields mirror ParticleEmitter's authored ones.
/// Written as designated initialisers, in this order.
struct EmitterLook {
    const char* name = "Particles";
    int burst = 0;
    float rate = 0.0f;  // particles per second
    float duration = 1.0f;
    bool looping = false;
    glm::vec2 lifetime{1.0f, 1.0f};
    glm::vec2 speed{2.0f, 2.0f};
    glm::vec2 size{0.2f, 0.2f};
    glm::vec4 color{1.0f};
    float gravity = 0.0f;
    float drag = 0.0f;
    ParticleEmitter::EmitShape shape = ParticleEmitter::EmitShape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25.0f;
    float endSize = 1.0f;
    float endAlpha = 1.0f;
    ParticleQuad::Shape quad = ParticleQuad::Shape::Disc;
    glm::vec3 offset{0.0f};  // of the emitter from the effect's root, metres
};

/// Sets an emitter on `object` up from `look` (its offset is ignored).
ParticleEmitter* SetUpEmitter(GameObject& object, const EmitterLook& look);
/// A child of `parent` named after the look, placed at its offset, with its emitter.
ParticleEmitter* AddEmitter(Transform& parent, const EmitterLook& look);
/// A plain lit material; decals and pop-ups say whether they get the outline.
MaterialPtr EffectMaterial(const char* name, const glm::vec4& color, bool outlined);

/// Orientations the templates are authored in, which the particle manager turns its spawns to.
glm::quat GroundSplatTurn();
glm::quat StashPoofTurn();
glm::quat FatZombieExplosionTurn();

// Registrars of the two halves of the catalogue.
void RegisterCombatEffects();
void RegisterRewardEffects();

}  // namespace korvex
