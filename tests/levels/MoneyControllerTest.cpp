/*
 * Follows a dropped bill from activation until it settles: it joins the container of the nearest
 * section, its animator stops, and it slides to drivable ground if it landed too far from any.
 * SetUp builds the registry and two sections, and each test then drops pickups with MakePickup and
 * advances time past the settling moment, about one second in. Parenting is judged by the
 * section's characterContainer, so a pickup that has not joined a section still has a null parent.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "levels/LevelSection.h"
#include "levels/LevelSections.h"
#include "levels/MoneyController.h"
#include "levels/VehicleRoutes.h"
#include "vehicle/Animator.h"

namespace korvex::test {
namespace {

/// Two sections, west and east of the origin, gathered by the registry.
class CashPickups : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        {
            BuildScope build;
            registry = GameObject::Create("Level Sections")->AddComponent<LevelSections>();
            west = MakeSection("West", {-20.0f, 0.0f, 0.0f});
            east = MakeSection("East", {20.0f, 0.0f, 0.0f});
        }
        Frames(1);
    }
    // Sets the section's fields after AddComponent, so the caller must hold a BuildScope open, as
    // SetUp does.
    LevelSection* MakeSection(const char* name, const glm::vec3& at) {
        GameObject* root = GameObject::Create(name);
        root->transform.SetPosition(at);
        auto* section = root->AddComponent<LevelSection>();
        section->characterContainer = GameObject::Create("Character Container", &root->transform);
        // Far more than the 20 m offsets, so neither section is culled while a test waits for its
        // pickup.
        section->xDistanceToProcess = 1000.0f;
        section->yDistanceToProcess = 1000.0f;
        return section;
    }
    MoneyController* MakePickup(const glm::vec3& at) {
        BuildScope build;
        GameObject* bill = GameObject::Create("Bill");
        bill->transform.SetPosition(at);
        GameObject* follower = GameObject::Create("Follow Target", &bill->transform);
        // Starts away from zero so that the reset on activation can be seen.
        follower->transform.SetLocalPosition({0.0f, 3.0f, 1.0f});
        auto* pickup = bill->AddComponent<MoneyController>();
        pickup->anim = bill->AddComponent<Animator>();
        pickup->followTarget = follower;
        return pickup;
    }

    LevelSections* registry = nullptr;
    LevelSection* west = nullptr;
    LevelSection* east = nullptr;
};

TEST_F(CashPickups, TheRegistryGathersEverySectionOfTheScene) {
    EXPECT_THAT(registry->levelSections, ::testing::ElementsAre(west, east));
    EXPECT_EQ(LevelSections::instance, registry);
}

TEST_F(CashPickups, ASettledPickupJoinsTheNearestSectionAndStopsAnimating) {
    // The bill is about 6.5 m from the east section and 35 m from the west one.
    MoneyController* pickup = MakePickup({15.0f, 1.0f, 4.0f});
    EXPECT_EQ(pickup->followTarget->transform.LocalPosition(), glm::vec3(0.0f)) << "reset on activation";
    // The two waits bracket the settling moment: nothing has changed at 0.9 s, and by 1.1 s the
    // pickup has been parented and its animator switched off.
    Seconds(0.9);
    EXPECT_EQ(pickup->transform().Parent(), nullptr);
    EXPECT_TRUE(pickup->anim->Enabled());
    Seconds(0.2);
    EXPECT_EQ(pickup->transform().Parent(), &east->characterContainer->transform);
    EXPECT_FALSE(pickup->anim->Enabled());
    EXPECT_NEAR(pickup->transform().Position().x, 15.0f, 1e-4f) << "it keeps its place in the world";

    // Deactivation has to undo the switch-off, or a reused bill would come back with its animator
    // still disabled.
    pickup->gameObject().SetActive(false);
    EXPECT_TRUE(pickup->anim->Enabled()) << "ready to animate when reused";
}

TEST_F(CashPickups, OfTwoSectionsAtTheSameDistanceTheEarlierOneTakesThePickup) {
    // Both sections are sqrt(20 * 20 + 7 * 7), about 21.2 m, away. West comes first in
    // levelSections, so a tie must not replace the candidate already found.
    MoneyController* pickup = MakePickup({0.0f, 0.0f, 7.0f});
    Seconds(1.1);
    EXPECT_EQ(pickup->transform().Parent(), &west->characterContainer->transform);
}

// A bill dropped deep in a solid block (a zombie shot behind a fence the vehicle cannot pass)
// slides onto the drivable ground nearest it; one the vehicle can come near stays put.
TEST_F(CashPickups, APickupThatLandsOutOfTheVehiclesReachSlidesOntoTheNearestDrivableGround) {
    {
        // The ground, the block and the grid settings must all be set before the routes component
        // wakes.
        BuildScope build;
        auto* routes = GameObject::Create("Routes")->AddComponent<VehicleRoutes>();
        routes->geometry.AddGround(-60.0f, -60.0f, 60.0f, 60.0f);
        routes->geometry.AddBox(NavBox{{0.0f, 1.0f, 30.0f}, {20.0f, 1.0f, 10.0f}});  // x -20..20, z 20..40
        routes->settings.cellSize = 0.5f;
        routes->settings.agentRadius = 1.0f;
        routes->settings.tileSizeCells = 64;
    }
    struct Case {
        glm::vec3 landing;
        glm::vec3 expected;  // x and z
    };
    // Ground for an agent of radius 1 starts 1 m outside the block, at z 41 and z 19. From z 33
    // the nearest is 8 m away, beyond reachableDistance 5 but within gatherDistance 30, so the
    // bill slides to z 41. From z 22 it is 3 m away, so the bill stays.
    for (Case c : {Case{{5.0f, 1.0f, 33.0f}, {5.0f, 0.0f, 41.0f}},   // 7 m inside the block's north side
                   Case{{0.0f, 1.0f, 22.0f}, {0.0f, 0.0f, 22.0f}},   // 3 m from its south side: in reach
                   Case{{-30.0f, 1.0f, 0.0f}, {-30.0f, 0.0f, 0.0f}}}) {  // in the open
        MoneyController* pickup = MakePickup(c.landing);
        pickup->reachableDistance = 5.0f;
        pickup->gatherDistance = 30.0f;
        // One second to settle, then the whole slide, then a small margin.
        Seconds(1.0 + MoneyController::kGatherTime + 0.2);
        const glm::vec3 at = pickup->transform().Position();
        // Cells are 0.5 m wide, so x and z get a loose tolerance; the height is not touched by the
        // slide and is held tightly.
        EXPECT_NEAR(at.x, c.expected.x, 0.3f) << c.landing.x << ", " << c.landing.z;
        EXPECT_NEAR(at.z, c.expected.z, 0.3f) << c.landing.x << ", " << c.landing.z;
        EXPECT_NEAR(at.y, c.landing.y, 1e-4f) << "it keeps its height";
    }
}

TEST_F(CashPickups, APickupInALevelWithoutSectionsStaysWhereItIs) {
    // The registry itself stays in place, so the pickup meets an empty list rather than a missing
    // registry.
    registry->levelSections.clear();
    MoneyController* pickup = MakePickup({3.0f, 0.0f, 3.0f});
    Seconds(1.1);
    EXPECT_EQ(pickup->transform().Parent(), nullptr);
}

}  // namespace
}  // namespace korvex::test
