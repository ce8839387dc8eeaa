/*
 * Turns a wardrobe and a level into a look, and a look into a posed body mesh made of simple
 * shapes. The level table is dressed once at startup with each wardrobe's outfits, and
 * ZombieLookFor then only clamps its arguments and hands out references into that finished table.
 * BuildZombieBody adds legs, torso with head, and arms at size 1, then scales the result. Colour
 * parts follow one scheme throughout: skin takes the material's colour fully, cloth partly, and
 * fixed parts not at all. The tables depend on one another, so their order in the file matters.
 */
#include "content/zombies/ZombieLooks.h"

#include <algorithm>
#include <array>

#include "content/Palette.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/render/MeshBuilder.h"

namespace korvex {

namespace {

// Body proportions at size 1, metres.
constexpr float kHipHeight = 0.8f;
// Both the height the arms are placed at and the hinge they swing about, so the two cannot drift
// apart.
constexpr float kShoulderHeight = 1.42f;
constexpr float kLegSpacing = 0.13f;
// The torso is 0.28 wide to each side and an arm 0.07, so bare arms clear it by 0.01. The sleeve
// is a quarter thicker and overlaps the torso slightly, which closes the gap at the shoulder.
constexpr float kArmSpacing = 0.36f;
// The leg's 0.8 height equals kHipHeight, so the box spans from the floor to its hinge. Change the
// two together, or the leg swings about a point off its top.
constexpr glm::vec3 kLegSize{0.2f, 0.8f, 0.22f};
constexpr glm::vec3 kTorsoSize{0.56f, 0.66f, 0.32f};
// Puts the torso between 0.81 and 1.47 before its lean, just above the legs and just below the
// head, which starts at 1.49.
constexpr float kTorsoCentre = 1.14f;
constexpr float kHeadSize = 0.38f;
constexpr float kHeadCentre = 1.68f;
constexpr glm::vec3 kArmSize{0.14f, 0.14f, 0.62f};

// Swing peaks, radians, and arm pitch, degrees (negative lifts the hands).
constexpr float kWalkLegSwing = 0.5f;
// The arms are held out stiffly while walking, so they swing far less than the legs; the attack
// values reverse that.
constexpr float kWalkArmSwing = 0.12f;
constexpr float kWalkArmPitch = -8.0f;
constexpr float kAttackLegSwing = 0.22f;
constexpr float kAttackArmSwing = 0.6f;
constexpr float kAttackArmPitch = -35.0f;
constexpr float kTorsoLean = 8.0f;  // degrees forward: the shamble

constexpr float kClothTint = 0.35f;  // clothes take a little of the skin colour, so a flash reads on them

// Fills entries 0 to 3, so kZombieLevels must be at least 4. A further level without an entry here
// would take the struct's defaults: a white body at size 1.
const std::array<ZombieLook, ZombieTuning::kZombieLevels> kLooks = [] {
    std::array<ZombieLook, ZombieTuning::kZombieLevels> looks{};
    // Level 0: a small, plain walker.
    looks[0].size = 0.9f;
    looks[0].skin = Palette::kZombieGreen;
    looks[0].shirt = {0.30f, 0.52f, 0.85f};
    looks[0].pants = {0.45f, 0.33f, 0.22f};
    looks[0].eyes = {1.0f, 0.95f, 0.35f};
    // Level 1: full-grown, in a red shirt and a cap.
    looks[1].size = 1.0f;
    looks[1].skin = {0.55f, 0.72f, 0.30f, 1.0f};
    looks[1].shirt = {0.85f, 0.22f, 0.20f};
    looks[1].pants = {0.20f, 0.24f, 0.40f};
    // Colours the cap. The levels that wear a helmet leave the accent at its default, since armour
    // colours their headgear.
    looks[1].accent = {0.95f, 0.80f, 0.15f};
    looks[1].eyes = {1.0f, 0.45f, 0.20f};
    looks[1].cap = true;
    // Level 2: a big worker with a hard hat and shoulder pads.
    looks[2].size = 1.15f;
    looks[2].skin = {0.52f, 0.64f, 0.50f, 1.0f};
    looks[2].shirt = {1.0f, 0.55f, 0.10f};
    looks[2].pants = {0.28f, 0.28f, 0.30f};
    looks[2].armour = {0.95f, 0.85f, 0.20f};
    looks[2].eyes = {1.0f, 0.25f, 0.20f};
    // Besides drawing the helmet, this flag makes Dress drop the outfit's hat and hair at this
    // level.
    looks[2].helmet = true;
    looks[2].shoulderPads = true;
    // Level 3: a hulking brute in dark plate.
    looks[3].size = 1.3f;
    looks[3].skin = {0.62f, 0.45f, 0.72f, 1.0f};
    looks[3].shirt = {0.20f, 0.18f, 0.24f};
    looks[3].pants = {0.16f, 0.15f, 0.20f};
    looks[3].armour = {0.42f, 0.46f, 0.52f};
    looks[3].eyes = {1.0f, 0.10f, 0.10f};
    looks[3].helmet = true;
    looks[3].shoulderPads = true;
    // Also makes Dress drop a bib or tie, which would sit on the same stretch of chest.
    looks[3].chestPlate = true;
    looks[3].kneePads = true;
    return looks;
}();

/// One outfit of a wardrobe: clothes and headwear over a level's body.
struct Outfit {
    // The four colours have no defaults, so a row that leaves one out gets black.
    glm::vec3 shirt;
    glm::vec3 pants;
    glm::vec3 accent;
    glm::vec3 hair;
    // A row sets at most one of the three hats. Nothing enforces this, and a straw hat set
    // together with a cap would be drawn through it.
    bool cap = false;
    bool strawHat = false;
    bool peakedCap = false;
    bool overalls = false;
    bool tie = false;
};

// Counts Plain too, so index 0 of the tables below is Plain. The rows of kOutfits must follow the
// enum's order, and a new wardrobe without a row would be dressed in black.
constexpr int kWardrobes = static_cast<int>(ZombieWardrobe::Count);
constexpr int kOutfitsPerWardrobe = 2;  // even levels wear the first, odd levels the second

constexpr glm::vec3 kDarkHair{0.20f, 0.14f, 0.10f};
constexpr glm::vec3 kBrownHair{0.42f, 0.28f, 0.16f};
constexpr glm::vec3 kBlondHair{0.90f, 0.76f, 0.40f};

// Indexed by wardrobe (Plain has none: it keeps the level's own clothes).
const Outfit kOutfits[kWardrobes][kOutfitsPerWardrobe] = {
    {},
    {// Farm: a farmer in denim overalls over a flannel shirt, a farmhand in brown ones.
     {.shirt = {0.80f, 0.26f, 0.22f}, .pants = {0.24f, 0.38f, 0.68f}, .accent = {0.96f, 0.84f, 0.46f},
      .hair = kBrownHair, .strawHat = true, .overalls = true},
     {.shirt = {0.94f, 0.90f, 0.72f}, .pants = {0.52f, 0.36f, 0.20f}, .accent = {0.90f, 0.76f, 0.40f},
      .hair = kBlondHair, .strawHat = true, .overalls = true}},
    {// Maple Street: residents in a polo and khakis, or a pink robe over grey joggers.
     {.shirt = {0.56f, 0.70f, 0.94f}, .pants = {0.74f, 0.64f, 0.44f}, .accent = {0.3f, 0.3f, 0.3f},
      .hair = kBrownHair},
     {.shirt = {0.96f, 0.58f, 0.72f}, .pants = {0.58f, 0.58f, 0.62f}, .accent = {0.3f, 0.3f, 0.3f},
      .hair = kBlondHair}},
    {// Gas station: mechanics in grey-blue coveralls and red caps, attendants in red and black.
     {.shirt = {0.32f, 0.40f, 0.56f}, .pants = {0.32f, 0.40f, 0.56f}, .accent = {0.88f, 0.18f, 0.16f},
      .hair = kDarkHair, .cap = true},
     {.shirt = {0.88f, 0.20f, 0.18f}, .pants = {0.16f, 0.16f, 0.18f}, .accent = {0.96f, 0.96f, 0.94f},
      .hair = kDarkHair, .cap = true}},
    {// Downtown: office workers in white shirts, dark suits and red ties; police in navy.
     {.shirt = {0.95f, 0.95f, 0.93f}, .pants = {0.22f, 0.22f, 0.27f}, .accent = {0.78f, 0.12f, 0.22f},
      .hair = kDarkHair, .tie = true},
     {.shirt = {0.18f, 0.26f, 0.52f}, .pants = {0.11f, 0.14f, 0.30f}, .accent = {0.11f, 0.14f, 0.30f},
      .hair = kDarkHair, .peakedCap = true}},
    {// Dust Flats: ranchers in striped ponchos and wide hats.
     {.shirt = {0.86f, 0.48f, 0.22f}, .pants = {0.46f, 0.32f, 0.22f}, .accent = {0.82f, 0.70f, 0.46f},
      .hair = kDarkHair, .strawHat = true},
     {.shirt = {0.92f, 0.82f, 0.60f}, .pants = {0.30f, 0.38f, 0.56f}, .accent = {0.60f, 0.40f, 0.24f},
      .hair = kBrownHair, .strawHat = true}},
    {// Frostpine: padded parkas and woolly caps.
     {.shirt = {0.20f, 0.62f, 0.86f}, .pants = {0.20f, 0.22f, 0.30f}, .accent = {0.96f, 0.96f, 0.98f},
      .hair = kBrownHair, .cap = true},
     {.shirt = {0.94f, 0.90f, 0.30f}, .pants = {0.26f, 0.26f, 0.30f}, .accent = {0.86f, 0.20f, 0.24f},
      .hair = kBlondHair, .cap = true}},
    {// Mire Bayou: olive waders over vests, straw hats.
     {.shirt = {0.90f, 0.88f, 0.80f}, .pants = {0.30f, 0.38f, 0.20f}, .accent = {0.80f, 0.70f, 0.40f},
      .hair = kDarkHair, .strawHat = true, .overalls = true},
     {.shirt = {0.46f, 0.52f, 0.30f}, .pants = {0.30f, 0.38f, 0.20f}, .accent = {0.56f, 0.42f, 0.26f},
      .hair = kBrownHair, .overalls = true}},
    {// Neon Strip: clubbers in hot pink and electric green.
     {.shirt = {1.0f, 0.22f, 0.70f}, .pants = {0.12f, 0.12f, 0.16f}, .accent = {0.20f, 1.0f, 0.60f},
      .hair = kBlondHair},
     {.shirt = {0.25f, 0.95f, 0.95f}, .pants = {0.40f, 0.16f, 0.60f}, .accent = {1.0f, 0.90f, 0.20f},
      .hair = kDarkHair, .tie = true}},
    {// Red Canyon: miners in hard-wearing denim under yellow hats.
     {.shirt = {0.36f, 0.46f, 0.62f}, .pants = {0.26f, 0.24f, 0.22f}, .accent = {0.96f, 0.80f, 0.16f},
      .hair = kDarkHair, .cap = true, .overalls = true},
     {.shirt = {0.70f, 0.30f, 0.20f}, .pants = {0.36f, 0.30f, 0.24f}, .accent = {0.96f, 0.80f, 0.16f},
      .hair = kBrownHair, .cap = true}},
    {// Rust Harbour: dockers in high-visibility orange, sailors in navy stripes.
     {.shirt = {1.0f, 0.50f, 0.10f}, .pants = {0.18f, 0.22f, 0.34f}, .accent = {0.90f, 0.92f, 0.30f},
      .hair = kDarkHair, .cap = true},
     {.shirt = {0.92f, 0.92f, 0.96f}, .pants = {0.14f, 0.18f, 0.36f}, .accent = {0.14f, 0.18f, 0.36f},
      .hair = kBlondHair, .peakedCap = true}},
    {// Ashfall: firefighters blackened by soot.
     {.shirt = {0.34f, 0.28f, 0.18f}, .pants = {0.30f, 0.26f, 0.18f}, .accent = {0.95f, 0.85f, 0.20f},
      .hair = kDarkHair, .cap = true, .overalls = true},
     {.shirt = {0.26f, 0.24f, 0.24f}, .pants = {0.18f, 0.16f, 0.16f}, .accent = {0.90f, 0.30f, 0.10f},
      .hair = kDarkHair}},
    {// Jade Ruins: explorers in khaki with pith helmets.
     {.shirt = {0.78f, 0.70f, 0.50f}, .pants = {0.56f, 0.48f, 0.32f}, .accent = {0.92f, 0.88f, 0.76f},
      .hair = kBrownHair, .strawHat = true},
     {.shirt = {0.36f, 0.50f, 0.30f}, .pants = {0.56f, 0.48f, 0.32f}, .accent = {0.30f, 0.24f, 0.16f},
      .hair = kBlondHair, .cap = true}},
    {// Necropolis: grey rags and yellow hazmat suits.
     {.shirt = {0.42f, 0.42f, 0.44f}, .pants = {0.30f, 0.30f, 0.32f}, .accent = {0.20f, 0.20f, 0.22f},
      .hair = kDarkHair},
     {.shirt = {0.92f, 0.86f, 0.20f}, .pants = {0.92f, 0.86f, 0.20f}, .accent = {0.16f, 0.16f, 0.18f},
      .hair = kDarkHair, .cap = true, .overalls = true}},
};

// Works on its own copy of the level's look, so the plain table stays as authored. Size, skin,
// eyes and armour pass through; only clothes, hair and hats change. Farm at level 2, for example,
// keeps its hard hat, loses the straw hat and still wears overalls, while at level 3 the chest
// plate removes those as well.
ZombieLook Dress(ZombieLook look, const Outfit& outfit) {
    look.shirt = outfit.shirt;
    look.pants = outfit.pants;
    look.accent = outfit.accent;
    look.hair = outfit.hair;
    // A helmet is the level's armour and beats any hat.
    look.cap = outfit.cap && !look.helmet;
    look.strawHat = outfit.strawHat && !look.helmet;
    // The chest badge is drawn from this same flag, so a helmeted officer loses it along with the
    // cap.
    look.peakedCap = outfit.peakedCap && !look.helmet;
    // Must come after the three hat flags, because it reads what is left of them. Plain looks
    // never pass through here, so a plain level 0 walker stays bald.
    look.hairTop = !look.helmet && !look.cap && !look.strawHat && !look.peakedCap;
    look.overalls = outfit.overalls && !look.chestPlate;
    look.tie = outfit.tie && !look.chestPlate;
    return look;
}

using LevelLooks = std::array<ZombieLook, ZombieTuning::kZombieLevels>;

// Reads kLooks and kOutfits while it is initialised, so it must stay below both: constants in one
// file are initialised in the order they are defined.
const std::array<LevelLooks, kWardrobes> kDressedLooks = [] {
    std::array<LevelLooks, kWardrobes> dressed{};
    // Plain is copied and the loop starts at 1, because the empty Plain row would overwrite the
    // level's clothes with black.
    dressed[0] = kLooks;
    for (int wardrobe = 1; wardrobe < kWardrobes; ++wardrobe)
        for (int level = 0; level < ZombieTuning::kZombieLevels; ++level)
            dressed[static_cast<size_t>(wardrobe)][static_cast<size_t>(level)] =
                Dress(kLooks[static_cast<size_t>(level)], kOutfits[wardrobe][level % kOutfitsPerWardrobe]);
    return dressed;
}();

// White at full tint leaves the colour entirely to the material, so one mesh shows whatever skin
// or flash colour the material holds.
MeshPart Skin(const glm::vec3& at, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(glm::vec3(1.0f), 1.0f);
}

MeshPart Cloth(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, kClothTint);
}

// Zero tint keeps eyes, shoes, armour and hats in their own colour even while the body flashes.
MeshPart Fixed(const glm::vec3& at, const glm::vec3& rgb, const glm::vec3& euler = glm::vec3(0.0f)) {
    return MeshPart::At(at, euler).Color(rgb, 0.0f);
}

// The swing is a peak angle in radians stored in the mesh, not a pose: the vertices stay in the
// standing position. Leg, shoe and knee pad must share one angle and one hinge, or they would come
// apart in mid-stride.
void AddLegs(MeshBuilder& mesh, const ZombieLook& look, float swing) {
    for (int side = -1; side <= 1; side += 2) {
        const float x = side * kLegSpacing;
        // Opposite legs swing in opposite directions about the hip.
        const float angle = side * swing;
        mesh.Box(kLegSize, Cloth({x, kLegSize.y * 0.5f, 0.0f}, look.pants).Swing(angle, kHipHeight));
        // The shoe is longer than the leg and set forward, so its toe reaches 0.19 while the leg's
        // front is at 0.11. Its bottom lies exactly at height 0.
        mesh.Box({kLegSize.x * 1.05f, 0.1f, kLegSize.z * 1.4f},
                 Fixed({x, 0.05f, 0.04f}, look.pants * 0.5f).Swing(angle, kHipHeight));
        // The pad is centred just in front of the leg's face and stands about 0.05 out of it.
        if (look.kneePads)
            mesh.Box({kLegSize.x * 1.15f, 0.16f, 0.08f},
                     Fixed({x, 0.42f, kLegSize.z * 0.55f}, look.armour).Swing(angle, kHipHeight));
    }
}

void AddArms(MeshBuilder& mesh, const ZombieLook& look, float swing, float pitch, bool far) {
    for (int side = -1; side <= 1; side += 2) {
        const float x = side * kArmSpacing;
        // The sign is opposite to that in AddLegs, so each arm swings against the leg on its own
        // side, as in a natural walk.
        const float angle = -side * swing;
        const glm::vec3 euler{pitch, 0.0f, 0.0f};
        mesh.Box({kArmSize.x * 1.25f, kArmSize.y * 1.25f, kArmSize.z * 0.4f},
                 Cloth({x, kShoulderHeight, 0.08f}, look.shirt, euler).Swing(angle, kShoulderHeight));
        // Centred half its length forward, so the arm starts at the shoulder and reaches out along
        // +Z.
        mesh.Box(kArmSize, Skin({x, kShoulderHeight, kArmSize.z * 0.5f}, euler).Swing(angle, kShoulderHeight));
        // Pads follow the arm at 0.3 of its swing, 0.18 of the attack's 0.6, so they shift with
        // the shoulder without flapping. A far body gets square pads to save triangles.
        if (look.shoulderPads)
            mesh.RoundedBox({0.24f, 0.12f, 0.26f}, far ? 0.0f : 0.05f, 1,
                            Fixed({x * 1.02f, kShoulderHeight + 0.1f, 0.0f}, look.armour).Swing(angle * 0.3f, kShoulderHeight));
    }
}

// Everything worn on the chest takes the torso's lean, so that it stays flush with the leaning
// front. Head, face and hats are placed without it. Pieces laid over another are made slightly
// larger or moved outward, because faces in the same plane would flicker.
void AddTorsoAndHead(MeshBuilder& mesh, const ZombieLook& look, bool far) {
    const glm::vec3 lean{kTorsoLean, 0.0f, 0.0f};
    mesh.Box(kTorsoSize, Cloth({0.0f, kTorsoCentre, 0.0f}, look.shirt, lean));
    // A torn hem shows skin at the belly.
    mesh.Box({kTorsoSize.x * 0.6f, 0.12f, kTorsoSize.z * 1.02f}, Skin({0.05f, kTorsoCentre - 0.24f, 0.0f}, lean));
    if (look.overalls) {
        mesh.Box({kTorsoSize.x * 0.62f, kTorsoSize.y * 0.45f, 0.05f},
                 Cloth({0.0f, kTorsoCentre - 0.08f, kTorsoSize.z * 0.52f}, look.pants, lean));
        // The straps are 8% deeper than the torso, so one box shows on both the chest and the
        // back.
        for (int side = -1; side <= 1; side += 2)
            mesh.Box({0.07f, kTorsoSize.y * 0.5f, kTorsoSize.z * 1.08f},
                     Cloth({side * 0.17f, kTorsoCentre + 0.16f, 0.0f}, look.pants, lean));
    }
    if (look.tie)
        mesh.Box({0.08f, kTorsoSize.y * 0.6f, 0.04f},
                 Fixed({0.0f, kTorsoCentre + 0.04f, kTorsoSize.z * 0.54f}, look.accent, lean));
    // The badge has its own gold because the accent already colours the cap, which is navy for
    // police.
    if (look.peakedCap)
        mesh.Box({0.1f, 0.1f, 0.04f}, Fixed({-0.14f, kTorsoCentre + 0.16f, kTorsoSize.z * 0.54f},
                                            glm::vec3(1.0f, 0.82f, 0.25f), lean));
    if (look.chestPlate)
        mesh.Box({kTorsoSize.x * 0.9f, kTorsoSize.y * 0.6f, 0.08f},
                 Fixed({0.0f, kTorsoCentre + 0.06f, kTorsoSize.z * 0.55f}, look.armour, lean));
    // A rounded box of zero radius is a plain box.
    mesh.RoundedBox(glm::vec3(kHeadSize), far ? 0.0f : 0.07f, 1, Skin({0.0f, kHeadCentre, 0.05f}, {12.0f, 0.0f, 6.0f}));
    if (!far) {
        // The head's front is at 0.24 and the eyes reach 0.27, so they stand out from it instead
        // of being buried.
        for (int side = -1; side <= 1; side += 2)
            mesh.Box({0.08f, 0.06f, 0.04f}, Fixed({side * 0.09f, kHeadCentre + 0.04f, 0.25f}, look.eyes));
        mesh.Box({0.18f, 0.05f, 0.04f}, Fixed({0.0f, kHeadCentre - 0.1f, 0.24f}, glm::vec3(0.25f, 0.05f, 0.05f)));
    }
    if (look.cap || look.peakedCap) {
        // The crown's base stays at 0.15 above the head's centre and only its top moves: 0.25 for
        // a soft cap, 0.31 for a peaked one. The head ends at 0.19, so no gap shows under either.
        const float crown = look.peakedCap ? 0.16f : 0.1f;
        mesh.Box({kHeadSize * 1.05f, crown, kHeadSize * 1.05f},
                 Fixed({0.0f, kHeadCentre + 0.15f + crown * 0.5f, 0.05f}, look.accent));
        mesh.Box({kHeadSize * 0.9f, 0.03f, 0.16f}, Fixed({0.0f, kHeadCentre + 0.16f, 0.3f}, look.accent * 0.8f));
    }
    // The brim sits around the top of the head and the narrower crown starts inside it. Both use
    // fewer sides on a far body.
    if (look.strawHat) {
        mesh.Cylinder(kHeadSize * 0.9f, 0.04f, far ? 6 : 10, Fixed({0.0f, kHeadCentre + 0.19f, 0.05f}, look.accent));
        mesh.Cylinder(kHeadSize * 0.55f, 0.18f, far ? 5 : 8,
                      Fixed({0.0f, kHeadCentre + 0.28f, 0.05f}, look.accent * 0.92f));
    }
    if (look.hairTop)
        mesh.Box({kHeadSize * 1.06f, 0.1f, kHeadSize * 1.02f}, Fixed({0.0f, kHeadCentre + 0.2f, 0.02f}, look.hair));
    // The radius, 0.62 of 0.38 or about 0.24, exceeds the head's half-width of 0.19, so the dome
    // bulges over the sides.
    if (look.helmet)
        mesh.Sphere(kHeadSize * 0.62f, far ? 6 : 8, far ? 3 : 4, Fixed({0.0f, kHeadCentre + 0.12f, 0.05f}, look.armour));
}

}  // namespace

// These strings become part of template paths and mesh names, so changing one also changes the
// path a spawn area has to ask for. Plain, Count and unknown values reach the default and add no
// prefix.
const char* ZombieWardrobeName(ZombieWardrobe wardrobe) {
    switch (wardrobe) {
        case ZombieWardrobe::Farm: return "Farm";
        case ZombieWardrobe::Suburb: return "Suburb";
        case ZombieWardrobe::GasStation: return "Gas Station";
        case ZombieWardrobe::Downtown: return "Downtown";
        case ZombieWardrobe::Desert: return "Desert";
        case ZombieWardrobe::Snow: return "Snow";
        case ZombieWardrobe::Swamp: return "Swamp";
        case ZombieWardrobe::Neon: return "Neon";
        case ZombieWardrobe::Canyon: return "Canyon";
        case ZombieWardrobe::Harbour: return "Harbour";
        case ZombieWardrobe::Ashfall: return "Ashfall";
        case ZombieWardrobe::Jungle: return "Jungle";
        case ZombieWardrobe::Necropolis: return "Necropolis";
        default: return "";
    }
}

const ZombieLook& ZombieLookFor(int level) { return ZombieLookFor(ZombieWardrobe::Plain, level); }

// The reference points into a table that lives as long as the program, so callers may keep it.
const ZombieLook& ZombieLookFor(ZombieWardrobe wardrobe, int level) {
    int set = static_cast<int>(wardrobe);
    // Count itself is caught here too, because it equals kWardrobes.
    if (set < 0 || set >= kWardrobes) set = 0;
    // A level of 7 gives the last entry and a level of -2 gives the first, so the lookup never
    // leaves the table.
    const int index = std::clamp(level, 0, ZombieTuning::kZombieLevels - 1);
    return kDressedLooks[static_cast<size_t>(set)][static_cast<size_t>(index)];
}

// The pose only selects swing peaks and arm pitch; the parts are the same in both. Legs take no
// detail flag because they are plain boxes already.
MeshData BuildZombieBody(const ZombieLook& look, ZombiePose pose, ZombieDetail detail) {
    const bool attack = pose == ZombiePose::Attack;
    const bool far = detail == ZombieDetail::Far;
    MeshBuilder body;
    AddLegs(body, look, attack ? kAttackLegSwing : kWalkLegSwing);
    AddTorsoAndHead(body, look, far);
    AddArms(body, look, attack ? kAttackArmSwing : kWalkArmSwing, attack ? kAttackArmPitch : kWalkArmPitch, far);
    MeshData built = body.Build();
    // Scale the finished mesh so the hinges of the swing scale with it.
    for (MeshVertex& vertex : built.vertices) {
        vertex.position *= look.size;
        // A brute of size 1.3 has its hips at 1.04. With the hinge left at 0.8, its legs would
        // swing about mid-thigh.
        vertex.swingPivotY *= look.size;
    }
    // The bounds were measured at size 1 and must grow with the vertices, or a large body could be
    // culled while still partly in view.
    built.boundsMin *= look.size;
    built.boundsMax *= look.size;
    return built;
}

}  // namespace korvex
