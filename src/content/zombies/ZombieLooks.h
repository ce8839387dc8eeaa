#pragma once
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace korvex {

/// How one zombie level looks: size, colours and the armour it wears. Tougher levels are bigger and
/// better protected, so a player can read a crowd's strength at a glance.
struct ZombieLook {
    float size = 1.0f;        // factor on the whole body
    glm::vec4 skin{1.0f};     // the body material's "_BaseColor": what the red flash tints
    glm::vec3 shirt{1.0f};
    glm::vec3 pants{1.0f};
    glm::vec3 armour{0.5f};   // helmet, plates and pads
    glm::vec3 eyes{1.0f};
    bool cap = false;         // a soft cap
    bool helmet = false;      // a hard helmet
    bool shoulderPads = false;
    bool chestPlate = false;
    bool kneePads = false;
};

/// Which baked clip a body mesh is posed for.
enum class ZombiePose {
    Walk,    // arms held out, long stride
    Attack,  // arms raised and clawing, short stride
};

/// The look of `level`; a level past the authored ones looks like the last.
const ZombieLook& ZombieLookFor(int level);

/// One body mesh, feet at the origin, facing +Z; limbs carry the walk-cycle swing.
MeshData BuildZombieBody(const ZombieLook& look, ZombiePose pose);

}  // namespace korvex
