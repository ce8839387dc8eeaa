/*
 * Checks how a spawn area turns its floor size and density into zombies, which special zombies it
 * may add and what it reports. The fixture registers three small templates, and Area() builds one
 * spawner that fills the common container; the tests then count the container's direct children. A
 * spawner reads its switches and the level number through pointers into GameCells, so a test sets
 * those cells before it calls Area(). Areas of 2 x 2 at density 0.25 have a budget of 1 and leave
 * no regular zombie, which makes them a cheap way to repeat the draw for specials.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"

namespace korvex::test {
namespace {

// Empty tags put on the special templates. All three templates carry a ZombieController, so the
// tags are what tells the spawned kinds apart.
class FatMark : public Component {};
class ChargerMark : public Component {};

constexpr const char* kRegular = "Test/Zombie";
constexpr const char* kFat = "Test/Fat Zombie";
constexpr const char* kCharger = "Test/Charger";
constexpr int kRegularLevel = 2;
// Differs from kRegularLevel so that a test can see which template a spawned special took its
// level and its name from.
constexpr int kSpecialLevel = 3;

/// A regular zombie of level 2 with a body material of its own, and a fat zombie and a charger of
/// level 3; spawn areas fill a container and count into the catalogue's zombie total.
class Spawning : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The stores are reset before the reload, so that the cells do not pick up values an
        // earlier test left there.
        CellStores::ResetAll();
        GameCells::Get().Reload();
        regularBody = Material::Make(ShaderKind::Lit, "Regular Body");
        TemplateRegistry& templates = Engine::Get().Templates();
        // The factory captures the fixture and gives out regularBody itself, so a test can compare
        // a spawned body's material with that member.
        templates.Register(kRegular, [this](Transform* parent) {
            GameObject* root = GameObject::Create("Zombie", parent);
            auto* zombie = root->AddComponent<ZombieController>();
            zombie->zombieLevel = kRegularLevel;
            zombie->renderer =
                GameObject::Create("Body", &root->transform)
                    ->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::Capsule), regularBody);
            return root;
        });
        templates.Register(kFat, [](Transform* parent) {
            GameObject* root = GameObject::Create("Fat", parent);
            root->AddComponent<ZombieController>()->zombieLevel = kSpecialLevel;
            root->AddComponent<FatMark>();
            // No material is given here, so a regularBody found on a spawned fat zombie was put
            // there by the spawning.
            GameObject::Create("Body", &root->transform)->AddComponent<SkinnedMeshRenderer>();
            return root;
        });
        templates.Register(kCharger, [](Transform* parent) {
            GameObject* root = GameObject::Create("Charger", parent);
            root->AddComponent<ZombieController>()->zombieLevel = kSpecialLevel;
            root->AddComponent<ChargerMark>();
            return root;
        });
        container = GameObject::Create("Character Container");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Cells changed with SetValue() would otherwise carry over into the next test.
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    /// A spawn area of `size` (x, z) at `center`, created as a level section creates it.
    SpawnZombies* Area(glm::vec2 size, float density, glm::vec3 center = glm::vec3(0.0f)) {
        GameCells& cells = GameCells::Get();
        // The scope stays open while the fields are filled and closes on return. The tests read
        // amountToSpawn and the container right after the call, without running a frame.
        BuildScope build;
        GameObject* area = GameObject::Create("Spawn Area");
        area->transform.SetPosition(center);
        auto* box = area->AddComponent<BoxCollider>();
        // size.y is the depth along z; the fixed height of 3 has no part in the budget.
        box->SetSize({size.x, 3.0f, size.y});
        // The spawner still measures the box while it is disabled.
        box->SetEnabled(false);
        auto* spawner = area->AddComponent<SpawnZombies>();
        spawner->zombie = kRegular;
        spawner->bigZombie = kFat;
        spawner->chargerZombie = kCharger;
        spawner->boxColl = box;
        spawner->populationDensity = density;
        spawner->zombieContainer = container;
        spawner->spawnDoubleZombie = &cells.spawnDoubleZombie;
        spawner->spawnFatZombie = &cells.spawnFatZombie;
        spawner->spawnChargerZombie = &cells.spawnChargerZombie;
        spawner->currentLevel = &cells.currentLevel;
        spawner->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
        return spawner;
    }
    // Looks at direct children only. The container collects the zombies of all areas in a test, so
    // one area's share is the difference from an earlier count.
    int Count(auto predicate) const {
        int count = 0;
        for (Transform* child : container->transform.Children())
            count += predicate(child->gameObject()) ? 1 : 0;
        return count;
    }
    // Regular means that neither tag is present, so a further special template would need a tag of
    // its own or it would be counted here.
    int Regulars() const {
        return Count(
            [](const GameObject& o) { return !o.GetComponent<FatMark>() && !o.GetComponent<ChargerMark>(); });
    }
    int Fats() const {
        return Count([](const GameObject& o) { return o.GetComponent<FatMark>() != nullptr; });
    }
    int Chargers() const {
        return Count([](const GameObject& o) { return o.GetComponent<ChargerMark>() != nullptr; });
    }

    MaterialPtr regularBody;
    GameObject* container = nullptr;
};

TEST(SpawnBudget, IsTheFloorAreaTimesTheDensityRoundedHalvesToEven) {
    struct Case {
        float area, density;
        int budget;
    };
    // The halves show the rounding: 10 x 0.25 = 2.5 gives 2, 14 x 0.25 = 3.5 gives 4 and 6 x 0.25
    // = 1.5 gives 2. A zero area or a zero density gives 0.
    for (Case c : {Case{80, 0.25f, 20}, Case{10, 0.25f, 2}, Case{14, 0.25f, 4}, Case{6, 0.25f, 2},
                   Case{0, 0.25f, 0}, Case{80, 0, 0}, Case{400, 0.1f, 40}})
        EXPECT_EQ(SpawnZombies::Budget(c.area, c.density), c.budget) << c.area << " x " << c.density;
}

TEST_F(Spawning, AnAreaCreatesOneZombieFewerThanItsBudget) {
    // Specials come from a random draw; with both switched off, the number created depends on the
    // budget alone.
    GameCells::Get().spawnFatZombie.SetValue(false);
    GameCells::Get().spawnChargerZombie.SetValue(false);
    struct Case {
        glm::vec2 size;
        float density;
        bool doubled;
        int budget, created;
    };
    // 10 x 8 x 0.25 = 20 creates 19, and doubled 40 creates 39. A budget of 1 creates nothing, and
    // a budget of 0 stays at 0 instead of going to -1. In the last case 80 x 0.0125 = 1 is doubled
    // to 2, which creates one.
    for (Case c : {Case{{10, 8}, 0.25f, false, 20, 19}, Case{{10, 8}, 0.25f, true, 40, 39},
                   Case{{5, 2}, 0.25f, false, 2, 1}, Case{{7, 2}, 0.25f, false, 4, 3},
                   Case{{2, 2}, 0.25f, false, 1, 0}, Case{{10, 8}, 0.0f, false, 0, 0},
                   Case{{10, 8}, 0.0125f, true, 2, 1}}) {
        SCOPED_TRACE(std::to_string(c.size.x) + " x " + std::to_string(c.size.y) +
                     (c.doubled ? " doubled" : ""));
        GameCells::Get().spawnDoubleZombie.SetValue(c.doubled);
        const int before = Regulars();
        SpawnZombies* area = Area(c.size, c.density);
        EXPECT_EQ(area->amountToSpawn, c.budget);
        EXPECT_EQ(Regulars() - before, c.created);
    }
}

TEST_F(Spawning, ZombiesStandOnTheGroundInsideTheBoxAndCountIntoTheLevelTotal) {
    GameCells::Get().totalAmountOfZombiesInLevel.SetValue(5);
    // A 12 x 6 box around x = 30, z = -10 spans x from 24 to 36 and z from -13 to -7, the limits
    // checked below.
    SpawnZombies* area = Area({12, 6}, 0.5f, {30.0f, 4.0f, -10.0f});
    // The field holds the floor area, 12 x 6 = 72, without the height.
    EXPECT_FLOAT_EQ(area->volume, 72.0f);
    ASSERT_EQ(area->spawnedCount, static_cast<int>(container->transform.Children().size()));
    for (Transform* child : container->transform.Children()) {
        const glm::vec3 at = child->Position();
        // The area's centre is at y = 4, yet the zombies are placed at height 0.
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_GE(at.x, 24.0f);
        EXPECT_LE(at.x, 36.0f);
        EXPECT_GE(at.z, -13.0f);
        EXPECT_LE(at.z, -7.0f);
    }
    // The area adds to the 5 already counted instead of replacing them, so several areas can share
    // one total.
    EXPECT_EQ(GameCells::Get().totalAmountOfZombiesInLevel.Value(), 5 + area->spawnedCount);
}

TEST_F(Spawning, TheFirstWorldNeverGetsAChargerWhateverItsCellSays) {
    GameCells::Get().currentLevel.SetValue(0);
    // The charger switch is left alone here; level 0 by itself must keep chargers out. About 300 x
    // 0.04 = 12 fat zombies are expected.
    for (int i = 0; i < 300; ++i) Area({2, 2}, 0.25f);
    EXPECT_EQ(Chargers(), 0);
    EXPECT_GT(Fats(), 0) << "four areas in a hundred get a fat zombie";
}

TEST_F(Spawning, LaterWorldsGetAboutThreeChargersAndFourFatZombiesInAHundredAreas) {
    GameCells::Get().currentLevel.SetValue(1);
    constexpr int kAreas = 2000;
    for (int i = 0; i < kAreas; ++i) Area({2, 2}, 0.25f);
    // 2000 areas should give about 60 chargers and 80 fat zombies; the tolerance of 0.012 allows
    // 24 more or fewer of each.
    EXPECT_NEAR(Chargers() / static_cast<double>(kAreas), 0.03, 0.012);
    EXPECT_NEAR(Fats() / static_cast<double>(kAreas), 0.04, 0.012);
}

TEST_F(Spawning, SwitchedOffSpecialsAreNeverSpawned) {
    GameCells::Get().currentLevel.SetValue(1);
    GameCells::Get().spawnFatZombie.SetValue(false);
    GameCells::Get().spawnChargerZombie.SetValue(false);
    for (int i = 0; i < 300; ++i) Area({2, 2}, 0.25f);
    EXPECT_EQ(Fats() + Chargers(), 0);
}

TEST_F(Spawning, SpecialZombiesTakeTheRegularTemplatesLevelAndTheFatOneItsBodyMaterial) {
    GameCells::Get().currentLevel.SetValue(2);
    // Stops as soon as both kinds have appeared; the limit of 400 keeps the loop finite if one
    // never does.
    for (int i = 0; i < 400 && (Fats() == 0 || Chargers() == 0); ++i) Area({2, 2}, 0.25f);
    ASSERT_GT(Fats(), 0);
    ASSERT_GT(Chargers(), 0);
    for (Transform* child : container->transform.Children()) {
        GameObject& spawned = child->gameObject();
        if (!spawned.GetComponent<FatMark>() && !spawned.GetComponent<ChargerMark>()) continue;
        EXPECT_EQ(spawned.GetComponent<ZombieController>()->zombieLevel, kRegularLevel);
        // The name is "3" although the level is 2, so the name must be taken from the special's
        // own level before the regular template's level overwrites it.
        EXPECT_EQ(spawned.Name(), std::to_string(kSpecialLevel)) << "the name comes from its own template";
        if (spawned.GetComponent<FatMark>()) {
            EXPECT_EQ(spawned.GetComponentInChildren<SkinnedMeshRenderer>()->SharedMaterial(), regularBody);
        }
    }
    EXPECT_EQ(GameObject::Find("Zombie Template Probe"), nullptr)
        << "the template probe leaves nothing behind";
}

TEST_F(Spawning, AMissingZombieTemplateIsReportedOnceAndSpawnsNothing) {
    // Keeps the random fat zombie out, so that the number of log lines does not depend on a draw.
    GameCells::Get().spawnFatZombie.SetValue(false);
    SpawnZombies* area = Area({10, 10}, 1.0f);
    area->zombie = "Test/Nobody";
    // Area() has already spawned once with a valid template; clearing the log leaves only what the
    // second run writes.
    Log::Clear();
    area->SpawnZombiesNow();
    // The budget is at least 10 x 10 x 1 = 100, so the missing template must be reported per run
    // and not per zombie.
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("\"Test/Nobody\" does not exist"));
}

}  // namespace
}  // namespace korvex::test
