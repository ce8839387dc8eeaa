#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace korvex {

class GameObject;

/// Layers a breakable prop reacts to.
namespace SmashLayers {
inline constexpr int kVictim = 8;       // characters that may break props when `enemyCanHit`
inline constexpr int kSmashObject = 9;  // thrown things that always break props
inline constexpr int kEnemy = 10;       // bodies whose solid hit breaks props
}  // namespace SmashLayers

/// A breakable prop (a fence panel, a crate, a sign): the first hit swaps its intact model for the
/// broken one and plays a smash effect taken from the pool, which goes back when it has played.
class Smash_On_Hit : public Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    // ---- Authored
    GameObject* brokenVersion = nullptr;    // shown when smashed (optional)
    GameObject* combinedVersion = nullptr;  // the intact model, hidden when smashed (optional)
    std::string particles;                  // pool template of the smash effect (optional)
    float particleSeconds = 1.0f;           // how long the effect plays before it goes back to the pool
    glm::vec3 particleOffset{0.0f};         // metres from the prop, where the effect plays by default
    bool spawnParticleAtCollisionSpot = false;
    bool enemyCanHit = false;

    // ---- Run-time state
    bool smashedAlready = false;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    /// Smashes at the prop itself, unless already smashed or disabled.
    void SmashNow();

private:
    void SmashAt(const glm::vec3& point);
};

}  // namespace korvex
