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
    glm::vec3 accent{0.5f};   // hat, tie or badge
    glm::vec3 hair{0.3f};
    glm::vec3 eyes{1.0f};
    bool cap = false;         // a soft cap
    bool strawHat = false;    // a wide brim
    bool peakedCap = false;   // a police cap, with a badge on the chest
    bool hairTop = false;     // hair on a bare head
    bool overalls = false;    // a bib and straps in the trousers' colour
    bool tie = false;
    bool helmet = false;      // a hard helmet
    bool shoulderPads = false;
    bool chestPlate = false;
    bool kneePads = false;
};

/// Whose clothes a crowd wears: each section of a world dresses its zombies for the place, so a
/// player knows where they are by the crowd alone. Size, skin and armour stay the level's.
enum class ZombieWardrobe {
    Plain,       // the default crowd
    Farm,        // farmers in overalls and straw hats
    Suburb,      // residents in house clothes
    GasStation,  // mechanics in coveralls, attendants in caps
    Downtown,    // office workers in shirt and tie, police
    // One wardrobe for each later world.
    Desert,      // ranchers in ponchos and wide hats
    Snow,        // parkas and woolly caps
    Swamp,       // waders and straw hats
    Neon,        // clubbers in loud colours
    Canyon,      // miners in hard hats
    Harbour,     // dockers in high-visibility orange
    Ashfall,     // soot-blackened firefighters
    Jungle,      // explorers in khaki
    Necropolis,  // grey rags and hazmat suits
    Count
};

/// The wardrobe's name as template and mesh names use it: "" for Plain, else "Farm", "Suburb", ...
const char* ZombieWardrobeName(ZombieWardrobe wardrobe);

/// Which baked clip a body mesh is posed for.
enum class ZombiePose {
    Walk,    // arms held out, long stride
    Attack,  // arms raised and clawing, short stride
};

/// The look of `level`; a level past the authored ones looks like the last.
const ZombieLook& ZombieLookFor(int level);
/// The look of `level` dressed from `wardrobe`; a wardrobe past the list dresses as Plain.
const ZombieLook& ZombieLookFor(ZombieWardrobe wardrobe, int level);

/// How finely a body is built: Far is the stand-in drawn for a zombie far from the camera, with a
/// plain box for a head and no face (a few pixels tall there), the same size, colours and swing.
enum class ZombieDetail { Near, Far };

/// One body mesh, feet at the origin, facing +Z; limbs carry the walk-cycle swing.
MeshData BuildZombieBody(const ZombieLook& look, ZombiePose pose, ZombieDetail detail = ZombieDetail::Near);

}  // namespace korvex
