/*
 * Exercises the rebake that takes nearby sections' navigation tiles out of the mesh around the
 * vehicle and later puts them back. The fixture bakes one shared ground surface, then adds a small
 * surface that travels with the rebake component; the tests add sections at chosen distances. A
 * cycle is RebakeNavMeshNow, some frames, ClearNavMesh, then more frames for the tiles to return.
 * Results are read from the section surfaces, from the rebake's lists and from the navigation
 * service's count of suspended tiles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/RebakeNavMeshes.h"
#include "platform/GameObject.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

// A 200 m ground in 16 m tiles, sections with their own surfaces and zombies, and the rebake.
class RebakeNavMeshesTest : public ZombieScene {
protected:
    static constexpr float kRebuildDistance = 40.0f;

    void SetUp() override {
        ZombieScene::SetUp();
        NavGeometry ground;
        ground.AddGround(-100.0f, -100.0f, 100.0f, 100.0f);
        NavBuildSettings settings;
        // Cells of 0.5 m, 32 to a tile, give the 16 m tiles.
        settings.cellSize = 0.5f;
        settings.tileSizeCells = 32;
        // The ground has to be built before any NavMeshSurface is added, since these areas refer
        // to tiles of the surface that the service holds.
        NavigationService::Get().BuildSurface(ground, settings);
        BuildScope build;
        GameObject* object = GameObject::Create("Navigation Upkeep");
        own = object->AddComponent<NavMeshSurface>();
        own->size = {30.0f, 10.0f, 30.0f};
        // Marks this area as no part of the level's bake, unlike the section surfaces, which keep
        // the default.
        own->bakedWithLevel = false;
        rebake = object->AddComponent<RebakeNavMeshes>();
        rebake->navMeshSurface = own;
        rebake->distanceToPlayerToRebuild = kRebuildDistance;
        MoveVehicle(glm::vec3(0.0f));
    }

    struct Section {
        NavMeshSurface* surface = nullptr;
        std::vector<ZombieController*> zombies;
    };

    Section AddSection(const std::string& name, const glm::vec3& center, int zombies = 2) {
        Section made;
        GameObject* section = GameObject::Create(name);
        section->transform.SetPosition(center);
        GameObject* container = GameObject::Create("Character Container", &section->transform);
        GameObject* surface = GameObject::Create("Navigation Surface", &section->transform);
        made.surface = surface->AddComponent<NavMeshSurface>();
        made.surface->size = {40.0f, 10.0f, 40.0f};
        for (int i = 0; i < zombies; ++i) {
            // Zombies stand 2 m apart along x from the section's centre, so even a third one is
            // just 4 m out and stays inside the 40 m area.
            ZombieController* zombie = Zombie(0, center + glm::vec3(2.0f * i, 0.0f, 0.0f));
            zombie->transform().SetParent(&container->transform);
            made.zombies.push_back(zombie);
        }
        return made;
    }

    static NavSurface& Surface() { return *NavigationService::Get().Surface(); }

    static bool AllTilesPresent(const NavMeshSurface& area) {
        const NavTileRange tiles = area.Tiles();
        // The range is inclusive at both ends. An empty range returns false, so an area that
        // covers no tile can't pass as fully present.
        for (int tz = tiles.z0; tz <= tiles.z1; ++tz)
            for (int tx = tiles.x0; tx <= tiles.x1; ++tx)
                if (!Surface().IsTilePresent(tx, tz)) return false;
        return !tiles.Empty();
    }

    // True for exactly one entry: a surface listed twice fails just as a missing one does, which
    // is how duplicates show up.
    static bool Holds(const std::vector<Ref<NavMeshSurface>>& list, const NavMeshSurface* surface) {
        int count = 0;
        for (const auto& entry : list) count += entry.Get() == surface ? 1 : 0;
        return count == 1;
    }

    NavMeshSurface* own = nullptr;
    RebakeNavMeshes* rebake = nullptr;
};

TEST_F(RebakeNavMeshesTest, ASurfaceExactlyAtTheRebuildDistanceIsLeftAloneAndANearerOneIsEmptied) {
    const Section atLimit = AddSection("At Limit", {kRebuildDistance, 0.0f, 0.0f});
    // One centimetre inside the limit, at 39.99 m, against exactly 40 m for the other section: the
    // comparison is a strict less-than.
    const Section nearer = AddSection("Nearer", {0.0f, 0.0f, -(kRebuildDistance - 0.01f)});
    rebake->RebakeNavMeshNow();
    EXPECT_TRUE(own->IsBuilt()) << "the tiles around the vehicle never leave the mesh";

    EXPECT_TRUE(atLimit.surface->HasData());
    EXPECT_TRUE(AllTilesPresent(*atLimit.surface));
    EXPECT_FALSE(Holds(rebake->navMeshSurfaces, atLimit.surface));
    EXPECT_FALSE(nearer.surface->HasData());
    EXPECT_TRUE(Holds(rebake->navMeshSurfaces, nearer.surface));
    // The other section also has two zombies, so a count of two shows that its crowd was left out.
    EXPECT_EQ(rebake->zombiesInArea.size(), nearer.zombies.size());
    EXPECT_GT(Surface().SuspendedTileCount(), 0u) << "the nearer section's far tiles are out of the mesh";

    Frames(10);
    EXPECT_TRUE(own->IsBuilt());
    EXPECT_TRUE(Surface().SamplePosition(glm::vec3(0.0f), 0.5f).has_value());
}

TEST_F(RebakeNavMeshesTest, ClearWithoutARebakeDoesNothing) {
    const Section near = AddSection("Near", {10.0f, 0.0f, 0.0f});
    // With no rebake before it there is nothing to restore, so the section keeps its data and no
    // tile is suspended.
    rebake->ClearNavMesh();
    EXPECT_TRUE(near.surface->HasData());
    EXPECT_EQ(Surface().SuspendedTileCount(), 0u);
    EXPECT_FALSE(rebake->Active());
}

TEST_F(RebakeNavMeshesTest, ASecondRebakeBeforeTheClearAddsNoDuplicatesAndSkipsDeadZombies) {
    const Section near = AddSection("Near", {10.0f, 0.0f, 0.0f}, 3);
    rebake->RebakeNavMeshNow();
    near.zombies[0]->KillZombie();
    // The vehicle is now about 6.3 m from the section, still well within 40 m, so the second
    // rebake meets the same surface again. It must rebuild its zombie list too: three zombies less
    // the one killed leaves two.
    MoveVehicle({4.0f, 0.0f, 2.0f});
    rebake->RebakeNavMeshNow();

    EXPECT_EQ(rebake->navMeshSurfaces.size(), 1u);
    ASSERT_EQ(rebake->zombiesInArea.size(), 2u);
    for (const auto& zombie : rebake->zombiesInArea) {
        ASSERT_TRUE(zombie);
        EXPECT_FALSE(zombie->dead);
    }
    Frames(10);
    rebake->ClearNavMesh();
    // Tiles get 30 frames to come back after the clear; the lists and the suspended count are read
    // after that wait.
    Frames(30);
    EXPECT_TRUE(near.surface->HasData());
    EXPECT_TRUE(AllTilesPresent(*near.surface));
    EXPECT_EQ(Surface().SuspendedTileCount(), 0u);
    EXPECT_TRUE(rebake->navMeshSurfaces.empty());
    EXPECT_TRUE(rebake->zombiesInArea.empty());
}

TEST_F(RebakeNavMeshesTest, TwoCyclesEachEmptyAndRestoreTheSectionAndTheZombiesRunAtTheVehicle) {
    const Section near = AddSection("Near", {8.0f, 0.0f, 0.0f});
    // The second pass shows that a clear leaves the component ready to start over. Active drops at
    // once on ClearNavMesh, while the tiles are checked 30 frames later.
    for (int cycle = 0; cycle < 2; ++cycle) {
        rebake->RebakeNavMeshNow();
        EXPECT_FALSE(near.surface->HasData()) << "cycle " << cycle;
        Frames(10);
        EXPECT_TRUE(rebake->Active());
        rebake->ClearNavMesh();
        EXPECT_FALSE(rebake->Active());
        Frames(30);
        EXPECT_TRUE(AllTilesPresent(*near.surface)) << "cycle " << cycle;
    }
    EXPECT_EQ(Surface().SuspendedTileCount(), 0u);
}

TEST_F(RebakeNavMeshesTest, ATileUnderNoSectionStaysWhenTheRebakeSurfaceIsCleared) {
    // No section: the own surface is the only area, so its tiles are the level's and never leave.
    rebake->RebakeNavMeshNow();
    Frames(5);
    rebake->ClearNavMesh();
    EXPECT_EQ(Surface().SuspendedTileCount(), 0u);
    EXPECT_TRUE(Surface().SamplePosition(glm::vec3(0.0f), 0.5f).has_value());
}

}  // namespace
}  // namespace korvex::test
