/*
 * Asks a `PhysicsWorld` for closest points and raycast hits, then checks how it treats bad sizes,
 * stale handles and a body destroyed under its colliders. The tests work on ids and settings
 * directly; where motion matters they advance the world with the fixture's `Steps` first. Expected
 * values follow from the shapes' measurements and can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "platform/physics/PhysicsWorldFixture.h"

namespace korvex::test {
namespace {

// Queries ---------------------------------------------------------------------------------------

struct ClosestCase {
    const char* name;
    ColliderShape shape;
    glm::vec3 query;
    glm::vec3 expected;
};

class ClosestPointOnAnOffCollider : public PhysicsWorldTest,
                                    public ::testing::WithParamInterface<ClosestCase> {};

// After scaling and turning, the box covers x 7 to 13, y -2 to 2 and z -1 to 1. An outside point
// is clamped axis by axis, so (15, 9, 3) gives (13, 2, 1). For the sphere the answer lies 2 m from
// the centre toward the query.
TEST_P(ClosestPointOnAnOffCollider, IsExact) {
    // A box 2 x 4 x 6 (scaled from 1 x 2 x 3) turned 90 degrees about Y at (10, 0, 0), so its long
    // axis lies along X; a sphere of radius 2 (1 scaled by 2) there too. Both switched off.
    ColliderSettings settings;
    settings.shape = GetParam().shape;
    // Size and radius are both set for every case; the shape decides which one counts.
    settings.size = {1, 2, 3};
    settings.radius = 1.0f;
    settings.scale = {2, 2, 2};
    settings.pose.position = {10, 0, 0};
    settings.pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    settings.enabled = false;
    ColliderId collider = world.CreateCollider(settings);
    glm::vec3 found = world.ClosestPoint(collider, GetParam().query);
    EXPECT_NEAR(found.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(found.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(found.z, GetParam().expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosestPointOnAnOffCollider,
    ::testing::Values(
        ClosestCase{"BoxOutsideOnAFace", ColliderShape::Box, {10, 0, 5}, {10, 0, 1}},
        ClosestCase{"BoxOutsideAlongItsTurnedLongAxis", ColliderShape::Box, {15, 0, 0}, {13, 0, 0}},
        ClosestCase{"BoxOutsideNearACorner", ColliderShape::Box, {15, 9, 3}, {13, 2, 1}},
        ClosestCase{
            "BoxInsideGivesThePositionItself", ColliderShape::Box, {10.5f, 1, 0.5f}, {10.5f, 1, 0.5f}},
        ClosestCase{"SphereOutside", ColliderShape::Sphere, {10, 0, 5}, {10, 0, 2}},
        ClosestCase{
            "SphereInsideGivesThePositionItself", ColliderShape::Sphere, {10.5f, 1, 0}, {10.5f, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, ClosestPointOnABodysColliderFollowsTheBody) {
    BodyId body = Body({0, 0, 0}, BodyKind::Dynamic, false);
    ColliderId sphere = Attach(body, ColliderShape::Sphere, {0, 0, 2});
    world.SetLinearVelocity(body, {1, 0, 0});
    // 50 steps of 0.02 s at 1 m/s move the body to x = 1. The sphere's centre is then at (1, 0,
    // 2), and its top, 0.5 above, is nearest to a query straight overhead.
    Steps(50);
    glm::vec3 found = world.ClosestPoint(sphere, {1, 10, 2});
    EXPECT_NEAR(found.x, 1.0f, 1e-3f);
    EXPECT_NEAR(found.y, 0.5f, 1e-3f);
    EXPECT_NEAR(found.z, 2.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, ARaycastHitsTheNearestSolidAndSkipsTriggersUnlessAsked) {
    ColliderId volume = StaticBox({0, 0, 3}, {2, 2, 2}, /*trigger=*/true);
    ColliderId wall = StaticBox({0, 0, 8}, {4, 4, 1});
    BodyId body = Body({0, 0, 20}, BodyKind::Dynamic, false);
    Attach(body, ColliderShape::Box, {-1, 0, 0});
    // Two boxes on one body, at x = -1 and 1, so a hit has to name the child and not just the
    // body.
    ColliderId right = Attach(body, ColliderShape::Box, {1, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, wall);
    // The wall is centred at z = 8 and 1 m thick, so its near face is at 7.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit, /*hitTriggers=*/true));
    EXPECT_EQ(hit.collider, volume);
    // Comes from behind, where the right-hand box at z = 20 stands in front of the wall.
    ASSERT_TRUE(world.Raycast({1, 0, 30}, {0, 0, -1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, right) << "the compound's child that was hit";
    // A reach of 5 m ends before the wall, and the trigger volume within reach at z = 2 is skipped
    // by default.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 5.0f, hit));
}

// Bad input and misuse --------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, BadShapeSizesAndMassesAreLoggedOnceAndClamped) {
    ColliderId flat = StaticBox({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(Log::Count("box collider size must be positive"), 1);
    EXPECT_GT(world.ColliderWorldShape(flat).halfExtents.y, 0.0f);
    ColliderId dot = StaticSphere({0, 0, 0}, -1.0f);
    EXPECT_EQ(Log::Count("sphere collider radius must be positive"), 1);
    EXPECT_GT(world.ColliderWorldShape(dot).radius, 0.0f);
    BodyId body = Body({0, 0, 0});
    world.SetMass(body, 0.0f);
    EXPECT_EQ(Log::Count("body mass must be positive"), 1);
    EXPECT_GT(world.Mass(body), 0.0f);
    // No check follows; the world just has to step with the clamped values.
    Steps(2);
}

TEST_F(PhysicsWorldTest, DestroyingThroughAStaleHandleIsHarmlessButUsingOneIsAMistake) {
    ColliderId collider = StaticBox({0, 0, 0}, {1, 1, 1});
    BodyId body = Body({0, 0, 0});
    world.DestroyCollider(collider);
    world.DestroyBody(body);
    world.DestroyCollider(collider);
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsValid(collider));
    // Starts capturing only after the repeated destroys, so the count covers just the two setter
    // calls below, one assert each.
    CapturedAsserts asserts;
    world.SetColliderEnabled(collider, true);
    world.SetLinearVelocity(body, {1, 0, 0});
    EXPECT_EQ(asserts.Count(), 2);
}

TEST_F(PhysicsWorldTest, DestroyingABodyLeavesItsCollidersStaticWhereTheyWere) {
    BodyId body = Body({3, 0, 0}, BodyKind::Dynamic, false);
    ColliderId box = Attach(body, ColliderShape::Box, {0, 0, 1});
    world.DestroyBody(body);
    EXPECT_FALSE(world.ColliderBody(box).Valid());
    EXPECT_TRUE(world.IsInWorld(box));
    // The body stood at (3, 0, 0) and the box 1 m along z from it, so the world position must be
    // (3, 0, 1) and not the bare offset (0, 0, 1).
    EXPECT_NEAR(world.ColliderWorldShape(box).center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(world.ColliderWorldShape(box).center.z, 1.0f, 1e-5f);
    Steps(1);
}

}  // namespace
}  // namespace korvex::test
