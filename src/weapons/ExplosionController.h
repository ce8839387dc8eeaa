#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class Collider;

/// The blast of a rocket: each time the pooled explosion becomes active its trigger is on for 0.3 s,
/// and every live zombie it touches meanwhile dies at once, whatever its health, reporting
/// `KillXZombiesWithRL` first. Zombies already dead (killed by a saw or a bullet in the same frame)
/// are skipped and reported by nobody. Afterwards the object stays as an effect only.
class ExplosionController : public Component {
public:
    static constexpr float kKillWindowSeconds = 0.3f;

    // ---- Authored
    Collider* coll = nullptr;  // the blast trigger, on this object

    // ---- Run-time state
    /// Zombies this explosion has killed, over all its uses.
    int kills = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    /// True while the blast still kills.
    bool Killing() const;

private:
    Sequence KillWindow();
};

}  // namespace korvex
