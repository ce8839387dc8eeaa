/*
 * Builds the first world as the game does and checks the finished level instead of the data it was
 * made from. Load() creates the level systems and the spawner and runs one frame, after which the
 * tests walk the spawned objects: sections, their zombies, props, spawn areas and the navigation
 * surface. Many checks compare two independent sources, such as the zombie total in the cells
 * against the zombies found in the section containers. Several first assert that enough objects
 * were found, because a loop over an empty list would pass without checking anything.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <typeinfo>

#include "LevelTestSupport.h"
#include "StandInVehicle.h"
#include "content/hub/HubContent.h"
#include "content/levels/FirstWorldLevel.h"
#include "content/levels/LevelSystemsContent.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/zombies/ZombieTemplates.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/LevelSpawner.h"
#include "levels/NavMeshBakeOnAwake.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Graphics.h"
#include "platform/render/PackedColor.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The game scene's level machinery and the level spawner, built as the scene builds them, with
/// every template the first world instantiates.
class FirstWorld : public LevelFixture {
protected:
    // The templates and the level must be registered before Load(), which instantiates them.
    // Loading is left to each test so that it can change the save first.
    void SetUp() override {
        LevelFixture::SetUp();
        RegisterZombieTemplates();
        RegisterHubTemplate();
        InstallFirstWorldLevel();
    }
    void Load() {
        {
            BuildScope build;
            systems = BuildLevelSystems(Cells());
            spawner = BuildLevelSpawner(Cells());
        }
        // Runs after the build scope has closed, so the level is looked at only once the built
        // objects have had a frame.
        Frames(1);
    }
    // Valid only after Load(), since it reads the instance that the level systems set up.
    std::vector<LevelSection*> Sections() const { return LevelSections::instance->levelSections; }

    LevelSystems systems;
    LevelSpawner* spawner = nullptr;
};

TEST_F(FirstWorld, HasAtLeastFourSectionsEachWithACharacterContainer) {
    Load();
    ASSERT_NE(spawner->spawnedLevel, nullptr);
    EXPECT_EQ(spawner->spawnedLevel->Name(), "Level 1");
    ASSERT_GE(Sections().size(), 4u);
    for (LevelSection* section : Sections()) {
        ASSERT_NE(section->characterContainer, nullptr) << section->gameObject().Name();
        EXPECT_EQ(section->characterContainer->Name(), "Character Container");
        // The container must be a direct child of its own section; a container hanging under
        // another section would still pass the null and name checks.
        EXPECT_EQ(section->characterContainer->transform.Parent(), &section->transform());
    }
    EXPECT_NE(spawner->spawnedLevel->transform.FindDeep("Boss Pos"), nullptr);
    EXPECT_NE(spawner->spawnedLevel->transform.FindDeep(HubTemplates::kStartPosName), nullptr)
        << "the hub is in";
}

TEST_F(FirstWorld, HoldsFiveHundredZombiesAllInTheirSectionsContainers) {
    Load();
    const int total = Cells().totalAmountOfZombiesInLevel.Value();
    EXPECT_GE(total, 500);
    // Three counts must agree: the cell's total, the manager's count and the sum over the section
    // containers. A zombie placed outside every container would make the last one fall short.
    EXPECT_EQ(systems.zombieManager->totalZombies, total) << "every spawned zombie is awake at the start";
    int contained = 0;
    for (LevelSection* section : Sections())
        contained +=
            static_cast<int>(section->characterContainer->GetComponentsInChildren<ZombieController>().size());
    EXPECT_EQ(contained, total);
}

/// The walk mesh a zombie's body plays.
MeshId WalkMesh(const GameObject& zombie) {
    // The first clip stands for the whole body. A missing animator, a null clip list and an empty
    // one all give kNoMesh, so callers need no null checks.
    const auto* body = zombie.GetComponent<BakedMeshAnimator>();
    return body && body->clips && !body->clips->empty() ? body->clips->front().mesh : kNoMesh;
}

TEST_F(FirstWorld, EachSectionDressesItsCrowdFromItsOwnWardrobe) {
    Load();
    const std::pair<const char*, ZombieWardrobe> sections[] = {{"Section 1 Farm", ZombieWardrobe::Farm},
                                                               {"Section 2 Maple Street", ZombieWardrobe::Suburb},
                                                               {"Section 3 Gas Station", ZombieWardrobe::GasStation},
                                                               {"Section 4 Downtown", ZombieWardrobe::Downtown}};
    const std::vector<LevelSection*> built = Sections();
    std::set<MeshId> takenBySections;
    for (const auto& [name, wardrobe] : sections) {
        SCOPED_TRACE(name);
        const auto found = std::find_if(built.begin(), built.end(),
                                        [&](LevelSection* s) { return s->gameObject().Name() == name; });
        ASSERT_NE(found, built.end());
        // Gathers the section's bodies without duplicates, so a later failed insert into
        // takenBySections can only mean that another section uses the same mesh.
        std::set<MeshId> meshes;
        std::map<int, MeshId> dressed;  // the wardrobe's walk mesh per zombie level
        int regular = 0;
        for (ZombieController* zombie : (*found)->characterContainer->GetComponentsInChildren<ZombieController>(true)) {
            // An exact type comparison, because the search also returns classes derived from
            // ZombieController and a dynamic_cast would let them through.
            if (typeid(*zombie) != typeid(ZombieController)) continue;  // fat and charger zombies wear their own
            ++regular;
            if (!dressed.contains(zombie->zombieLevel)) {
                // A zombie built straight from the wardrobe gives the expected mesh for this
                // level. It is made once per level and section, and destroyed as soon as its mesh
                // is known so that it does not stay in the scene.
                GameObject* reference = BuildZombie(wardrobe, zombie->zombieLevel, nullptr);
                dressed[zombie->zombieLevel] = WalkMesh(*reference);
                Destroy(reference);
            }
            EXPECT_EQ(WalkMesh(zombie->gameObject()), dressed[zombie->zombieLevel]) << "a level " << zombie->zombieLevel;
            meshes.insert(WalkMesh(zombie->gameObject()));
        }
        EXPECT_GT(regular, 50);
        // Also catches zombies without a body: kNoMesh equals kNoMesh in the comparison above, but
        // the second section to hold it would fail here.
        for (MeshId mesh : meshes) EXPECT_TRUE(takenBySections.insert(mesh).second) << "a body shared with another section";
    }
    // The wardrobes differ in clothes, not only in name.
    for (const auto& [a, first] : sections)
        for (const auto& [b, second] : sections)
            if (first != second) {
                EXPECT_NE(ZombieLookFor(first, 0).shirt, ZombieLookFor(second, 0).shirt) << a << " / " << b;
            }
}

/// Every colour the level's props and ground show, keyed by its 8-bit RGB: each vertex colour of each
/// mesh under its renderer's base colour, as the shader mixes them. Zombies are not props.
std::map<std::tuple<int, int, int>, std::string> PropColours(GameObject& level) {
    // The value is the name of the first object found with that colour and serves only the failure
    // message.
    std::map<std::tuple<int, int, int>, std::string> colours;
    const MeshLibrary& meshes = Graphics::Get().Meshes();
    for (MeshRenderer* renderer : level.GetComponentsInChildren<MeshRenderer>(true)) {
        // Zombie bodies are found by the renderer search too, so they are dropped here.
        if (dynamic_cast<BakedMeshAnimator*>(renderer)) continue;
        const MeshData* mesh = meshes.Get(renderer->mesh);
        if (!mesh || !renderer->SharedMaterial()) continue;
        const glm::vec3 base = renderer->SharedMaterial()->Color();
        // Reads one vertex in three, taking the three corners of a triangle to share a colour.
        for (size_t i = 0; i < mesh->vertices.size(); i += 3) {
            const glm::vec4 part = UnpackColor(mesh->vertices[i].color);
            // The vertex alpha says how much of the base colour applies. With a vertex channel of
            // 0.8 and a base of 0.5, alpha 1 shows 0.4, alpha 0.5 shows 0.6 and alpha 0 keeps 0.8.
            const glm::vec3 shown = glm::mix(glm::vec3(part), glm::vec3(part) * base, part.a);
            // Rounding to 8 bits merges colours that differ only by float noise. It shifts a
            // channel by at most half a step, about 0.002, which is far below the margin the paint
            // is tested with.
            const glm::ivec3 key = glm::ivec3(glm::round(shown * 255.0f));
            colours.try_emplace({key.x, key.y, key.z}, renderer->gameObject().Name());
        }
    }
    return colours;
}

TEST_F(FirstWorld, ThePlayersPaintAtEverySpeedLevelStandsClearOfEveryPropColour) {
    Load();
    constexpr float kClearMargin = 0.25f;  // linear RGB distance
    const auto colours = PropColours(*spawner->spawnedLevel);
    // With no colours collected, nearest would keep its starting value below and every paint would
    // pass.
    ASSERT_GT(colours.size(), 20u);
    for (size_t level = 0; level < VehicleTuning::kSpeedLevelPaint.size(); ++level) {
        const glm::vec3 paint = VehicleTuning::kSpeedLevelPaint[level];
        // Larger than any distance between two colours with channels from 0 to 1, which is at most
        // the square root of 3, so the first prop always replaces it.
        float nearest = 10.0f;
        std::string nearestProp;
        glm::vec3 nearestColour{0.0f};
        for (const auto& [key, prop] : colours) {
            const glm::vec3 colour = glm::vec3(std::get<0>(key), std::get<1>(key), std::get<2>(key)) / 255.0f;
            // A difference in one channel alone is enough when it is large: 64 steps of 255 give
            // 0.251, just over the margin.
            if (const float distance = glm::length(colour - paint); distance < nearest) {
                nearest = distance;
                nearestProp = prop;
                nearestColour = colour;
            }
        }
        EXPECT_GE(nearest, kClearMargin) << "speed level " << level << " paint is near the " << nearestProp
                                         << " colour " << nearestColour.r << ", " << nearestColour.g << ", "
                                         << nearestColour.b;
    }
}

TEST_F(FirstWorld, SpawnAreasVaryInDensityAndNoneOverlapsASolidProp) {
    Load();
    const NavSurface* surface = NavigationService::Get().Surface();
    ASSERT_NE(surface, nullptr);
    std::vector<float> densities;
    for (SpawnZombies* area : spawner->spawnedLevel->GetComponentsInChildren<SpawnZombies>(true)) {
        densities.push_back(area->populationDensity);
        const Aabb floor = area->boxColl->Bounds();
        for (const NavBox& box : surface->Geometry().boxes) {
            glm::vec3 corners[8];
            NavBoxCorners(box, corners);
            // The box may be rotated, so its extent along the world axes comes from all eight
            // corners. For a turned prop this is larger than the prop itself, which makes the test
            // stricter and never looser.
            glm::vec3 lo = corners[0], hi = corners[0];
            for (const glm::vec3& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
            // Compares the ground plan only and ignores height. The comparisons are strict, so an
            // area that just touches a prop is accepted.
            const bool overlaps =
                lo.x < floor.max.x && hi.x > floor.min.x && lo.z < floor.max.z && hi.z > floor.min.z;
            EXPECT_FALSE(overlaps) << area->gameObject().transform.Parent()->gameObject().Name() << " / "
                                   << area->gameObject().Name() << " meets a solid at " << box.center.x
                                   << ", " << box.center.z;
        }
    }
    ASSERT_FALSE(densities.empty());
    // The densest area must be more than twice as dense as the thinnest, so small differences do
    // not count as variety.
    EXPECT_GT(*std::max_element(densities.begin(), densities.end()),
              2.0f * *std::min_element(densities.begin(), densities.end()));
}

TEST_F(FirstWorld, TheNavigationSurfaceRoutesAroundTheProps) {
    Load();
    const NavSurface* surface = NavigationService::Get().Surface();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->HasData());
    // The barn stands at (-96, 56), 10 x 8 m: nothing walkable inside it, a detour around it.
    EXPECT_FALSE(surface->IsOnMesh({-96.0f, 0.0f, 56.0f}));
    const NavPath path = surface->FindPath({-96.0f, 0.0f, 49.0f}, {-96.0f, 0.0f, 63.0f});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // The straight line is 14 m. Round the barn, with its 10 m along x, the shortest way is about
    // 5.8 + 8 + 5.8 = 19.7 m even without an agent radius, so more than 18 m proves a detour.
    EXPECT_GT(path.Length(), 14.0f + 4.0f);
    // The road from the hub's gate to the far end of the main road is open.
    EXPECT_EQ(surface->FindPath({0.0f, 0.0f, 22.0f}, {0.0f, 0.0f, 276.0f}).status, NavPathStatus::Complete);
}

// A zombie stuck in a prop or off the surface can never be sawn, and a level that keeps one can
// never be cleared.
TEST_F(FirstWorld, EverySpawnedZombieStandsOnTheSurfaceOutsideEveryPropAndCanBeReachedFromTheStart) {
    constexpr float kNearSurface = 0.6f;    // metres: the surface keeps an agent radius off the props
    constexpr float kPropClearance = 0.3f;  // metres between a zombie's feet and any solid
    Load();
    const NavSurface* surface = NavigationService::Get().Surface();
    ASSERT_NE(surface, nullptr);
    const Transform* start = spawner->spawnedLevel->transform.FindDeep(HubTemplates::kStartPosName);
    ASSERT_NE(start, nullptr);
    std::vector<const Collider*> solids;
    // Keeps only what blocks a body: triggers can be walked through, colliders with a rigidbody
    // can move, and the ground is what the zombies stand on.
    for (const BoxCollider* box : spawner->spawnedLevel->GetComponentsInChildren<BoxCollider>(true))
        if (!box->IsTrigger() && !box->AttachedRigidbody() && box->gameObject().Tag() != "Ground")
            solids.push_back(box);
    ASSERT_GT(solids.size(), 100u) << "the props are in";

    int checked = 0;
    for (LevelSection* section : Sections()) {
        for (ZombieController* zombie :
             section->characterContainer->GetComponentsInChildren<ZombieController>(true)) {
            ++checked;
            const glm::vec3 feet = zombie->transform().Position();
            const std::string where = section->gameObject().Name() + " zombie at " + std::to_string(feet.x) +
                                      ", " + std::to_string(feet.z);
            // The search reaches 2 m, but a hit counts only within 0.6 m. The optional is tested
            // before it is read, so a zombie with no surface nearby fails the check instead of
            // crashing the test.
            const std::optional<glm::vec3> onSurface = surface->SamplePosition(feet, 2.0f);
            EXPECT_TRUE(onSurface && glm::distance(*onSurface, feet) < kNearSurface)
                << where << " stands off the surface";
            // Measured from half a metre above the feet, so a flat slab under a zombie is not
            // taken for an obstacle: with the 0.3 m clearance its top may rise to just under 0.2
            // m. A point inside a solid has distance 0 and fails.
            const glm::vec3 waist = feet + glm::vec3(0.0f, 0.5f, 0.0f);
            for (const Collider* solid : solids)
                EXPECT_GT(glm::distance(solid->ClosestPoint(waist), waist), kPropClearance)
                    << where << " stands in " << solid->gameObject().Name();
            // Being on the surface is not enough, because a walkable patch closed in by props
            // would pass the check above and still be out of reach.
            EXPECT_EQ(surface->FindPath(start->Position(), feet).status, NavPathStatus::Complete)
                << where << " cannot be reached from the start";
        }
    }
    // Ties the loop to the level's own total, so a zombie missing from the containers cannot go
    // unchecked.
    EXPECT_EQ(checked, Cells().totalAmountOfZombiesInLevel.Value());
}

TEST_F(FirstWorld, AVehicleAtTheHubSeesTheNearSectionsAndCullsTheFarOnes) {
    Load();
    StandInVehicle vehicle;
    vehicle.MoveTo({0.0f, 0.0f, 3.0f});
    // Gives the sections time to react to the vehicle before their containers are read.
    Seconds(0.5);
    for (LevelSection* section : Sections()) {
        // Judged by the section's own position, with the vehicle at z = 3; the section's length
        // plays no part.
        const bool near = section->transform().Position().z < 150.0f;
        EXPECT_EQ(section->characterContainer->ActiveSelf(), near) << section->gameObject().Name();
    }
}

TEST_F(FirstWorld, AStoredWorldOutsideTheListWrapsOntoTheFirstWorldKeepingItsNumberWithoutACrash) {
    for (int stored : {25, -3}) {
        SCOPED_TRACE(stored);
        // Each value needs a fresh engine and save. The test framework has already called SetUp()
        // once and will call TearDown() at the end, so this order keeps the calls in pairs.
        TearDown();
        SetUp();
        // Has to be written before Load(), which is when the level is built from the stored world.
        // The value -3 covers the negative side, where the % operator of C++ gives zero or a
        // negative result.
        Store().SetInt("Current Level", stored);
        Load();
        ASSERT_NE(spawner->spawnedLevel, nullptr);
        EXPECT_EQ(spawner->spawnedLevel->Name(), "Level 1");
        // Only the choice of level wraps; the cell must still read 25 or -3, so the player's
        // progress number is not overwritten.
        EXPECT_EQ(Cells().currentLevel.Value(), stored);
        Frames(2);
    }
}

}  // namespace
}  // namespace korvex::test
