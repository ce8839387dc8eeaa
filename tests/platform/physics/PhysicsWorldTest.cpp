/*
 * Drives a `PhysicsWorld` in fixed steps and checks resting poses, velocities, trigger events and
 * collision reports. Tests build a scene with the fixture's helpers, run `Steps`, then compare
 * poses or the ordered `events` text. Fifty steps make one second, which the distances and step
 * counts below rely on. Tests that loop over several setups clear the world before each one. The
 * larger tests switch many colliders on and off and compare the outcome with a count, a freshly
 * built world or an earlier run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Random.h"
#include "platform/physics/PhysicsWorldFixture.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Resting ---------------------------------------------------------------------------------------

struct DropCase {
    const char* name;
    ColliderShape shape;
    // Half the shape's 1 m height, since the floor's top lies at y = 0.
    float restingHeight;  // of the body's origin, metres
};

class BodyDroppedOnAStaticBox : public PhysicsWorldTest, public ::testing::WithParamInterface<DropCase> {};

// The fall from y = 3 to 0.5 takes about 0.7 s of the 3 s simulated, which leaves the rest for
// settling. The sideways check catches a body that slides or rolls away after landing.
TEST_P(BodyDroppedOnAStaticBox, ComesToRestOnItsTop) {
    StaticBox({0, -0.5f, 0}, {20, 1, 20});  // top face at y = 0
    BodyId body = Body({0.3f, 3.0f, -0.2f});
    Attach(body, GetParam().shape);
    Steps(150);
    Pose pose = world.BodyPose(body);
    EXPECT_NEAR(pose.position.y, GetParam().restingHeight, 0.03f);
    EXPECT_NEAR(pose.position.x, 0.3f, 0.05f);
    EXPECT_LT(glm::length(world.LinearVelocity(body)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyDroppedOnAStaticBox,
                         ::testing::Values(DropCase{"Box", ColliderShape::Box, 0.5f},
                                           DropCase{"Sphere", ColliderShape::Sphere, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One second at 1 m/s has to give 1 m to within a millimetre, which leaves no room for damping
// either.
TEST_F(PhysicsWorldTest, ABodyWithoutGravityKeepsItsVelocity) {
    BodyId body = Body({0, 10, 0}, BodyKind::Dynamic, false);
    Attach(body, ColliderShape::Sphere);
    world.SetLinearVelocity(body, {1, 0, 0});
    Steps(50);
    EXPECT_NEAR(world.BodyPose(body).position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.BodyPose(body).position.y, 10.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, TriggersNeverPushAnything) {
    StaticBox({0, 0, 0}, {10, 1, 10}, /*trigger=*/true);
    BodyId body = Body({0, 3, 0});
    Attach(body, ColliderShape::Box);
    Steps(100);
    // Two seconds of free fall take the body to about y = -16.6. Had the box been solid, it would
    // rest at y = 1.
    EXPECT_LT(world.BodyPose(body).position.y, -5.0f);
}

TEST_F(PhysicsWorldTest, AKinematicBodyPushesADynamicOneAndIsNotPushedBack) {
    StaticBox({0, -0.5f, 0}, {40, 1, 40});
    BodyId pusher = Body({-2, 0.5f, 0}, BodyKind::Kinematic);
    Attach(pusher, ColliderShape::Box);
    BodyId crate = Body({0, 0.5f, 0});
    Attach(crate, ColliderShape::Box);
    for (int i = 1; i <= 50; ++i) {
        // A kinematic body goes where it is put, so the pose is set before every step and moves by
        // a small amount each time. One large jump would land inside the crate instead of pushing
        // it.
        world.SetBodyPose(pusher, {{-2.0f + i * 0.04f, 0.5f, 0}});
        Steps(1);
    }
    EXPECT_NEAR(world.BodyPose(pusher).position.x, 0.0f, 1e-4f);
    EXPECT_GT(world.BodyPose(crate).position.x, 0.9f);
}

// A box pushed sideways along a slick wall keeps its speed along it; on a default wall friction
// brakes it. A negative friction is a data error: logged, and taken as none.
TEST_F(PhysicsWorldTest, AStaticCollidersFrictionDecidesHowMuchABodySlidingAlongItKeeps) {
    struct Case {
        float wallFriction;
        bool keepsSpeed;
    };
    for (Case c : {Case{0.0f, true}, Case{-1.0f, true}, Case{PhysicsWorld::kDefaultFriction, false}}) {
        SCOPED_TRACE(c.wallFriction);
        world.Clear();
        // Cleared for each case: the message logged for the negative friction would otherwise
        // still be found in the default case that follows.
        Log::Clear();
        // The near face is at z = 0.5, exactly where the box's front face starts, so the two touch
        // from the first step.
        ColliderId wall = StaticBox({0, 0, 1.0f}, {100, 4, 1});
        world.SetColliderFriction(wall, c.wallFriction);
        EXPECT_EQ(world.ColliderFriction(wall), std::max(0.0f, c.wallFriction));
        BodyId body = Body({0, 0, 0}, BodyKind::Dynamic, false);
        Attach(body, ColliderShape::Box);
        // Friction acts on the box's face, away from its centre, and would turn it; with rotation
        // frozen it can only brake.
        world.SetFreezeRotation(body, true);
        for (int i = 0; i < 25; ++i) {
            // Set again every step, so the speed read at the end shows what a single step takes
            // away: nothing much from the 8 m/s on the slick wall, more than 0.5 m/s on the
            // default one.
            world.SetLinearVelocity(body, {8, 0, 6});  // pressed into the wall at about 37 degrees
            Steps(1);
        }
        EXPECT_EQ(world.LinearVelocity(body).x > 7.5f, c.keepsSpeed) << world.LinearVelocity(body).x;
        EXPECT_LT(world.BodyPose(body).position.z, 0.1f) << "held by the wall";
        EXPECT_EQ(Log::Contains("friction must not be negative"), c.wallFriction < 0.0f);
    }
}

// The post covers x = 0.35 to 0.85 and the box reaches x = 0.5, so just the outer 0.15 m is
// struck. The gap of 0.25 m closes in about three steps, which leaves time for a free body to
// turn.
TEST_F(PhysicsWorldTest, AFrozenBodyKeepsItsRotationThroughAnOffCentreHitAndAFreeOneTurns) {
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen);
        world.Clear();
        StaticBox({0.6f, 0, 1.5f}, {0.5f, 4, 0.5f});  // a post ahead of the box's right edge
        BodyId body = Body({0, 0, 0}, BodyKind::Dynamic, false);
        Attach(body, ColliderShape::Box, glm::vec3(0.0f), false, {1.0f, 1.0f, 2.0f});
        world.SetFreezeRotation(body, frozen);
        EXPECT_EQ(world.FreezeRotation(body), frozen);
        world.SetLinearVelocity(body, {0, 0, 5});
        Steps(30);
        // The turning angle of a unit quaternion is twice the arc cosine of w. The absolute value
        // is needed because q and -q are the same rotation, and the clamp because rounding can
        // push w just above 1, where `acos` gives NaN.
        const float turned = 2.0f * std::acos(std::min(1.0f, std::abs(world.BodyPose(body).rotation.w)));
        if (frozen)
            EXPECT_LT(turned, 1e-3f);
        else
            EXPECT_GT(turned, 0.05f);
    }
}

TEST_F(PhysicsWorldTest, AngularVelocityIsClampedToTheBodysMaximum) {
    BodyId body = Body({0, 0, 0}, BodyKind::Dynamic, false);
    Attach(body, ColliderShape::Box);
    // The limit is in place before the 30 is asked for, and the result is read after a step, so
    // the test accepts clamping at either point.
    world.SetMaxAngularVelocity(body, 2.0f);
    world.SetAngularVelocity(body, {0, 30, 0});
    Steps(1);
    EXPECT_NEAR(glm::length(world.AngularVelocity(body)), 2.0f, 0.05f);
}

// Bullet puts a rigid body's transform at its centre of mass, so moving that centre must be
// compensated in the reported pose. The collider sits 1 m above the origin, and without the
// compensation `BodyPose` would be off by that metre.
TEST_F(PhysicsWorldTest, TheCentreOfMassFollowsTheSolidCollidersAndLeavesTheBodyFrameInPlace) {
    BodyId body = Body({5, 0, 0}, BodyKind::Dynamic, false);
    Attach(body, ColliderShape::Box, {0, 1, 0});
    EXPECT_NEAR(world.CenterOfMass(body).y, 1.0f, 1e-5f);
    EXPECT_NEAR(world.BodyPose(body).position.x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.BodyPose(body).position.y, 0.0f, 1e-5f);
    // A centre set by hand replaces the derived one until it is reset.
    world.SetCenterOfMass(body, {0, -1, 0});
    EXPECT_NEAR(world.CenterOfMass(body).y, -1.0f, 1e-5f);
    world.ResetCenterOfMass(body);
    EXPECT_NEAR(world.CenterOfMass(body).y, 1.0f, 1e-5f);
    EXPECT_NEAR(world.BodyPose(body).position.y, 0.0f, 1e-5f);
}

// Triggers --------------------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, ABodyPassingThroughATriggerSphereEntersOnceAndExitsOnce) {
    // The sphere reaches 1 m and the box half a metre, so they overlap from x = -1.5 to 1.5. At 2
    // m/s from x = -4 that is from 1.25 s to 2.75 s, inside the 4 s simulated.
    ColliderId sphere = StaticSphere({0, 0, 0}, 1.0f, /*trigger=*/true);
    BodyId body = Body({-4, 0, 0}, BodyKind::Dynamic, false);
    ColliderId box = Attach(body, ColliderShape::Box);
    world.SetLinearVelocity(body, {2, 0, 0});
    Steps(200);
    EXPECT_THAT(events, ElementsAre("enter " + Pair(sphere, box), "exit " + Pair(sphere, box)));
}

TEST_F(PhysicsWorldTest, AStaticColliderMovedByItsOwnerThroughABodysTriggerEntersOnceAndExitsOnce) {
    // The vehicle has no gravity and stands still throughout, so the contact can come about only
    // through the collider that is moved by hand.
    BodyId vehicle = Body({0, 0, 0}, BodyKind::Dynamic, false);
    Attach(vehicle, ColliderShape::Box);
    ColliderId front =
        Attach(vehicle, ColliderShape::Sphere, {0, 0, 3}, /*trigger=*/true, glm::vec3(1), 1.5f);
    ColliderId zombie = StaticBox({-5, 0, 3}, {0.6f, 1.8f, 0.6f});
    for (int i = 0; i < 200; ++i) {
        // Moves 0.05 m per step. With a 1.5 m sphere and a half width of 0.3 m they overlap while
        // x is within 1.8 of zero, roughly from step 64 to step 136.
        world.SetColliderPose(zombie, {{-5.0f + i * 0.05f, 0, 3}}, glm::vec3(1));
        Steps(1);
    }
    EXPECT_THAT(events, ElementsAre("enter " + Pair(front, zombie), "exit " + Pair(front, zombie)));
}

TEST_F(PhysicsWorldTest, ATriggerRidesWithItsBody) {
    BodyId vehicle = Body({0, 0, 0}, BodyKind::Dynamic, false);
    ColliderId range =
        Attach(vehicle, ColliderShape::Sphere, {0, 0, 0}, /*trigger=*/true, glm::vec3(1), 1.0f);
    ColliderId post = StaticBox({10, 0, 0}, {0.5f, 3, 0.5f});
    // 5 m/s for 4 s carries the trigger 20 m. It meets the post at about x = 8.75 and leaves it at
    // 11.25.
    world.SetLinearVelocity(vehicle, {5, 0, 0});
    Steps(200);
    EXPECT_THAT(events, ElementsAre("enter " + Pair(range, post), "exit " + Pair(range, post)));
}

// A sphere beside a box turned 45 degrees: the bounds overlap in every case, only the shapes decide.
struct SphereBesideTurnedBoxCase {
    const char* name;
    glm::vec3 sphereCentre;
    bool touches;
};

class ASphereTriggerBesideATurnedBox : public PhysicsWorldTest,
                                       public ::testing::WithParamInterface<SphereBesideTurnedBoxCase> {};

// Turned by 45 degrees, the box has its faces 1 m out along the diagonals and its edges 1.41 m out
// along x. A sphere at (1.2, 0, 1.2) is 1.70 m out, 0.70 from the face and beyond its 0.5 m
// radius; at (1, 0, 1) the gap is 0.41 and it touches. Along x, 1.95 leaves 0.54 and 1.8 leaves
// 0.39. A sphere wholly inside the box counts as overlapping too.
TEST_P(ASphereTriggerBesideATurnedBox, EntersOnlyWhenTheShapesOverlap) {
    BodySettings settings;
    // The box belongs to a kinematic body because a solid without a body would not meet a static
    // trigger at all, as the pairs below show.
    settings.kind = BodyKind::Kinematic;
    settings.pose.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    BodyId body = world.CreateBody(settings);
    ColliderId box = Attach(body, ColliderShape::Box, {}, false, glm::vec3(2.0f));  // faces 1 m out
    ColliderId sphere = StaticSphere(GetParam().sphereCentre, 0.5f, /*trigger=*/true);
    Steps(2);
    if (GetParam().touches)
        EXPECT_THAT(events, ElementsAre("enter " + Pair(box, sphere)));
    else
        EXPECT_THAT(events, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, ASphereTriggerBesideATurnedBox,
    ::testing::Values(SphereBesideTurnedBoxCase{"OffTheFaceBeyondItsRadius", {1.2f, 0.0f, 1.2f}, false},
                      SphereBesideTurnedBoxCase{"OffTheFaceWithinItsRadius", {1.0f, 0.0f, 1.0f}, true},
                      SphereBesideTurnedBoxCase{"PastTheCornerBeyondItsRadius", {1.95f, 0.0f, 0.0f}, false},
                      SphereBesideTurnedBoxCase{"OnTheCorner", {1.8f, 0.0f, 0.0f}, true},
                      SphereBesideTurnedBoxCase{"InsideTheBox", {0.1f, 0.2f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoContactCase {
    const char* name;
    bool firstTrigger;
    int firstBody;  // 0 none, 1 kinematic
    bool secondTrigger;
};

class PairsThatNeverMeet : public PhysicsWorldTest, public ::testing::WithParamInterface<NoContactCase> {};

// The two unit boxes are only 0.2 m apart, so they overlap deeply and their kinds alone keep them
// from meeting. A pair count of zero shows that they are rejected before a pair is made, not
// merely left out of the events.
TEST_P(PairsThatNeverMeet, ReportNothingAndCostNoPair) {
    const NoContactCase& c = GetParam();
    if (c.firstBody == 1) {
        BodyId body = Body({0, 0, 0}, BodyKind::Kinematic);
        Attach(body, ColliderShape::Box, {}, c.firstTrigger);
    } else {
        StaticBox({0, 0, 0}, {1, 1, 1}, c.firstTrigger);
    }
    StaticBox({0.2f, 0, 0}, {1, 1, 1}, c.secondTrigger);
    Steps(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(world.BroadphasePairs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PairsThatNeverMeet,
                         ::testing::Values(NoContactCase{"StaticTriggerOnStaticSolid", true, 0, false},
                                           NoContactCase{"StaticTriggerOnStaticTrigger", true, 0, true},
                                           NoContactCase{"StaticSolidOnStaticSolid", false, 0, false},
                                           NoContactCase{"KinematicSolidOnStaticSolid", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The trigger lies in the middle of its own body's solid box, so without the rule it would report
// an enter on the first step.
TEST_F(PhysicsWorldTest, PartsOfOneBodyNeverMeetEachOther) {
    BodyId body = Body({0, 0, 0}, BodyKind::Dynamic, false);
    Attach(body, ColliderShape::Box);
    Attach(body, ColliderShape::Sphere, {}, /*trigger=*/true);
    Steps(3);
    EXPECT_THAT(events, IsEmpty());
}

// Switching off ---------------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, ASwitchedOffColliderReportsNothingAndSwitchingOnAgainReportsAFreshEnter) {
    BodyId vehicle = Body({0, 0, 0}, BodyKind::Dynamic, false);
    ColliderId range = Attach(vehicle, ColliderShape::Sphere, {}, /*trigger=*/true, glm::vec3(1), 2.0f);
    ColliderId zombie = StaticBox({1, 0, 0}, {0.5f, 1.8f, 0.5f});
    Steps(2);
    ASSERT_THAT(events, ElementsAre("enter " + Pair(range, zombie)));

    // Switching off ends the contact silently. Code that pairs enters with exits gets no exit here
    // and has to drop the contact itself.
    world.SetColliderEnabled(zombie, false);
    EXPECT_FALSE(world.IsInWorld(zombie));
    Steps(3);
    world.SetColliderPose(zombie, {{30, 0, 0}}, glm::vec3(1));  // leaves while off
    Steps(3);
    EXPECT_THAT(events, ElementsAre("enter " + Pair(range, zombie))) << "no exit for a switched-off collider";

    // Moved back before it is switched on, so that the next step already finds it in range.
    world.SetColliderPose(zombie, {{1, 0, 0}}, glm::vec3(1));
    world.SetColliderEnabled(zombie, true);
    Steps(2);
    EXPECT_THAT(events, ElementsAre("enter " + Pair(range, zombie), "enter " + Pair(range, zombie)));
}

TEST_F(PhysicsWorldTest, SwitchingOffAndOnWithinOneStepStartsTheContactAgain) {
    BodyId vehicle = Body({0, 0, 0}, BodyKind::Dynamic, false);
    ColliderId range = Attach(vehicle, ColliderShape::Sphere, {}, /*trigger=*/true, glm::vec3(1), 2.0f);
    ColliderId zombie = StaticBox({1, 0, 0}, {0.5f, 1.8f, 0.5f});
    Steps(2);
    // No step runs between the two calls, so comparing the overlaps before and after would show no
    // change. The second enter proves that switching off forgets the contact at once.
    world.SetColliderEnabled(zombie, false);
    world.SetColliderEnabled(zombie, true);
    Steps(2);
    EXPECT_THAT(events, ElementsAre("enter " + Pair(range, zombie), "enter " + Pair(range, zombie)));
}

TEST_F(PhysicsWorldTest, ASwitchedOffBodyTakesItsCollidersOutOfTheWorld) {
    BodyId vehicle = Body({0, 0, 0}, BodyKind::Dynamic, false);
    ColliderId solid = Attach(vehicle, ColliderShape::Box);
    ColliderId range = Attach(vehicle, ColliderShape::Sphere, {}, /*trigger=*/true, glm::vec3(1), 2.0f);
    StaticBox({1, 0, 0}, {0.5f, 1.8f, 0.5f});
    Steps(2);
    // Counted relative to this point, since the first steps have already reported the trigger's
    // enter.
    size_t before = events.size();
    world.SetBodyEnabled(vehicle, false);
    EXPECT_FALSE(world.IsInWorld(solid));
    EXPECT_FALSE(world.IsInWorld(range));
    Steps(3);
    EXPECT_EQ(events.size(), before);
    world.SetBodyEnabled(vehicle, true);
    Steps(1);
    EXPECT_TRUE(world.IsInWorld(range));
    EXPECT_EQ(events.size(), before + 1) << "the trigger enters again";
}

// A vehicle drives 50 m between two rows of a 50 by 40 grid, and colliders are on only within 12 m
// of it. That circle holds about 113 grid points at 2 m spacing, below the limit of 200. Half of
// them are triggers and half solid, and both kinds must be entered once by the vehicle's own
// trigger.
TEST_F(PhysicsWorldTest, TwoThousandZombieCollidersMostlySwitchedOffCostOnlyTheOnesThatAreOn) {
    constexpr int kZombies = 2000;
    constexpr float kSpacing = 2.0f;
    constexpr float kEnableRadius = 12.0f;
    std::vector<ColliderId> zombies;
    std::vector<glm::vec3> positions;
    for (int i = 0; i < kZombies; ++i) {
        glm::vec3 position{(i % 50) * kSpacing, 0.9f, (i / 50) * kSpacing};
        ColliderSettings settings;
        settings.shape = ColliderShape::Box;
        settings.size = {0.6f, 1.8f, 0.6f};
        settings.isTrigger = (i % 2) == 0;
        settings.pose.position = position;
        // Created switched off, so none of the 2000 is in the world until the loop below turns it
        // on.
        settings.enabled = false;
        // The zombies are the first colliders created, so a collider's index equals its place in
        // this list; the counting below depends on that.
        zombies.push_back(world.CreateCollider(settings));
        positions.push_back(position);
    }
    StaticBox({50, -0.5f, 40}, {200, 1, 200});
    // Between two rows of zombies, above the ground.
    BodyId vehicle = Body({0, 1.5f, 21}, BodyKind::Dynamic, false);
    Attach(vehicle, ColliderShape::Box);
    ColliderId range = Attach(vehicle, ColliderShape::Sphere, {}, /*trigger=*/true, glm::vec3(1), 4.0f);
    world.SetLinearVelocity(vehicle, {5, 0, 0});

    std::vector<int> enters(kZombies, 0);
    int switchedOnMost = 0;
    for (int step = 0; step < 500; ++step) {
        glm::vec3 at = world.BodyPose(vehicle).position;
        int on = 0;
        for (int i = 0; i < kZombies; ++i) {
            bool near = glm::distance(glm::vec2(at.x, at.z), glm::vec2(positions[i].x, positions[i].z)) <
                        kEnableRadius;
            // Called every step for every zombie, mostly with the value it already has. The single
            // enter expected below holds only if repeating a value leaves a running contact alone.
            // The 12 m radius is well beyond the 4 m trigger, so a zombie is on before it is
            // reached.
            world.SetColliderEnabled(zombies[i], near);
            on += near;
        }
        switchedOnMost = std::max(switchedOnMost, on);
        world.Step(kStep);
        // The three are the ground, the vehicle's solid box and its trigger sphere.
        ASSERT_EQ(world.ObjectsInWorld(), on + 3) << "only switched-on zombies, the ground and the vehicle";
        for (const ContactPair& pair : world.TriggerEnters()) {
            // A pair can name its colliders in either order, so the zombie is whichever one is not
            // the trigger.
            ColliderId other = pair.a == range ? pair.b : pair.a;
            ASSERT_TRUE(world.IsInWorld(other));
            if (other.index < kZombies) ++enters[other.index];
        }
    }
    EXPECT_LT(switchedOnMost, kZombies / 10);
    for (int i = 0; i < kZombies; ++i) {
        float lane = std::abs(positions[i].z - 21.0f);
        // Leaves out both ends of the drive: zombies the trigger may touch at the start, and those
        // beyond x = 46 that it may not fully reach in the 50 m.
        bool swept = positions[i].x < 5 * 500 * kStep - 4.0f && positions[i].x > 4.0f;
        // Rows lie 1, 3, 5, 7 m and so on from the path. Those at 1 and 3 m must be entered; the
        // row at exactly 5 m falls between the two limits and is not judged.
        if (swept && lane < 3.5f) {
            EXPECT_EQ(enters[i], 1) << "zombie " << i << " beside the path";
        }
        if (lane > 5.0f) {
            EXPECT_EQ(enters[i], 0) << "zombie " << i << " far from the path";
        }
    }
}

TEST_F(PhysicsWorldTest, AfterRandomSwitchingTheWorldHoldsExactlyThePairsOfAFreshlyBuiltOne) {
    // Zombies around a vehicle whose triggers overlap many of them; switch them at random, then
    // compare with a world that only ever had the final set switched on.
    constexpr int kZombies = 300;
    // Used for both worlds so that colliders are created in the same order. The contact pairs
    // compared at the end hold ids, which match only if creation does.
    auto build = [](PhysicsWorld& target, std::vector<ColliderId>& zombies) {
        BodySettings car;
        car.useGravity = false;
        BodyId vehicle = target.CreateBody(car);
        for (float radius : {3.0f, 6.0f}) {
            ColliderSettings volume;
            volume.shape = ColliderShape::Sphere;
            volume.radius = radius;
            volume.isTrigger = true;
            volume.body = vehicle;
            target.CreateCollider(volume);
        }
        for (int i = 0; i < kZombies; ++i) {
            ColliderSettings zombie;
            zombie.size = {0.6f, 1.8f, 0.6f};
            zombie.isTrigger = (i % 3) == 0;
            zombie.pose.position = {(i % 20) * 0.7f - 7.0f, 0, (i / 20) * 0.7f - 5.0f};
            // Both worlds start with every zombie off, so the final set is reached by switching
            // alone.
            zombie.enabled = false;
            zombies.push_back(target.CreateCollider(zombie));
        }
    };
    std::vector<ColliderId> zombies;
    build(world, zombies);
    // A fixed seed makes each run switch the same zombies, so a failure can be repeated.
    Random::Seed(99);
    std::vector<bool> on(kZombies, false);
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 100; ++k) {
            int i = Random::Range(0, kZombies);
            // The same zombie can come up twice in a round, which also covers switching back
            // before the step has run.
            on[i] = !on[i];
            world.SetColliderEnabled(zombies[i], on[i]);
        }
        world.Step(kStep);
    }
    PhysicsWorld fresh;
    std::vector<ColliderId> freshZombies;
    build(fresh, freshZombies);
    for (int i = 0; i < kZombies; ++i) fresh.SetColliderEnabled(freshZombies[i], on[i]);
    // One step is enough for the new world to find its pairs, as nothing in it moves.
    fresh.Step(kStep);
    // Guards the comparisons below, which two worlds without pairs would also pass.
    EXPECT_GT(fresh.BroadphasePairs(), 50);
    EXPECT_EQ(world.BroadphasePairs(), fresh.BroadphasePairs());
    EXPECT_EQ(world.ContactPairs(), fresh.ContactPairs());
}

// Collisions ------------------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, ALandingReportsOneCollisionBeginWithItsContactPoint) {
    ColliderId ground = StaticBox({0, -0.5f, 0}, {20, 1, 20});
    BodyId body = Body({2, 2, 1});
    ColliderId ball = Attach(body, ColliderShape::Sphere);
    Steps(150);
    // The ball stays on the ground for most of the 150 steps, so one event means that a lasting
    // contact is reported only at its start.
    ASSERT_THAT(events, ElementsAre("hit " + Pair(ground, ball)));
    const CollisionContact& contact = contacts.front();
    EXPECT_NEAR(contact.point.x, 2.0f, 0.05f);
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(contact.point.z, 1.0f, 0.05f);
    // Ground first (lower index): the normal points from the ball toward the ground.
    EXPECT_NEAR(contact.normal.y, -1.0f, 1e-3f);
    // The ball's lower edge falls 1.5 m and arrives at 5.42 m/s downwards. Ground minus ball is 0
    // - (-5.42), hence the positive sign. The tolerance covers one step of gravity, about 0.2 m/s.
    EXPECT_NEAR(contact.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f) << "ground minus ball";
    EXPECT_GT(contact.impulse, 0.0f);
}

TEST_F(PhysicsWorldTest, ACollisionNamesTheColliderOfACompoundBodyThatWasHit) {
    // The post covers x = 0.75 to 1.25 with its top at y = 0. The right-hand box spans x = 0.5 to
    // 1.5 and the left one ends at -0.5, so a straight fall can land only on the right one.
    ColliderId post = StaticBox({1, -0.5f, 0}, {0.5f, 1, 0.5f});
    BodyId body = Body({0, 1, 0});
    ColliderId left = Attach(body, ColliderShape::Box, {-1, 0, 0}, false, {1, 0.5f, 1});
    ColliderId right = Attach(body, ColliderShape::Box, {1, 0, 0}, false, {1, 0.5f, 1});
    Steps(40);
    ASSERT_FALSE(events.empty());
    // Just the first event is checked, because the body tips over afterwards and can touch again.
    EXPECT_EQ(events.front(), "hit " + Pair(post, right));
    (void)left;
}

}  // namespace
}  // namespace korvex::test

namespace korvex::test {
namespace {

// A busy minute of a world: a body sweeping a trigger through a field of colliders switched on and
// off around it, and a pile of spheres tumbling onto each other. Gives every event in order and the
// final poses, as text.
class CleanedWorld : public PhysicsWorldTest {
protected:
    std::vector<std::string> BusyRun();
};

// Expects a world without bodies or colliders and creates everything in a fixed order, since the
// ids that end up in the event text depend on it. The result is all events followed by one line
// per ball.
std::vector<std::string> CleanedWorld::BusyRun() {
    // The list belongs to the fixture and not to the world, so clearing the world does not empty
    // it. Without this, a second run would also return the first run's events.
    events.clear();
    std::vector<ColliderId> field;
    std::vector<glm::vec3> spots;
    for (int i = 0; i < 400; ++i) {
        ColliderSettings settings;
        settings.shape = i % 3 ? ColliderShape::Box : ColliderShape::Sphere;
        // Size and radius are both set for every collider; the shape decides which one counts.
        settings.size = {0.6f, 1.8f, 0.6f};
        settings.radius = 0.4f;
        settings.isTrigger = i % 2 == 0;
        settings.pose.position = {(i % 20) * 1.5f, 0.9f, (i / 20) * 1.5f};
        settings.enabled = false;
        field.push_back(world.CreateCollider(settings));
        spots.push_back(settings.pose.position);
    }
    StaticBox({15, -0.5f, 15}, {80, 1, 80});
    BodyId sweeper = Body({-2, 1.0f, 14}, BodyKind::Dynamic, false);
    Attach(sweeper, ColliderShape::Sphere, {}, /*trigger=*/true, glm::vec3(1), 3.0f);
    // Six seconds at this speed lead from x = -2 to 34, across the whole field, which ends at x =
    // 28.5.
    world.SetLinearVelocity(sweeper, {6, 0, 1});
    std::vector<BodyId> pile;
    for (int i = 0; i < 24; ++i) {
        // Neighbouring balls start about 1.05 m apart, just over their 1 m diameter, so they fall
        // freely at first and then tumble onto each other.
        BodyId ball = Body({10.0f + (i % 4) * 0.7f, 2.0f + i * 0.6f, 10.0f + (i % 3) * 0.5f});
        Attach(ball, ColliderShape::Sphere);
        pile.push_back(ball);
    }
    for (int step = 0; step < 300; ++step) {
        const glm::vec3 at = world.BodyPose(sweeper).position;
        for (size_t i = 0; i < field.size(); ++i)
            world.SetColliderEnabled(field[i], glm::distance(at, spots[i]) < 8.0f);
        Steps(1);
    }
    std::vector<std::string> outcome = events;
    for (BodyId ball : pile) {
        const glm::vec3 p = world.BodyPose(ball).position;
        // `std::to_string` writes six decimals, so poses are compared to a millionth of a metre.
        outcome.push_back(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
    return outcome;
}

// Bullet keeps counters and caches across runs (tree cursors, proxy ids, pooled nodes) that change
// the order contacts come out in; a cleared world must not, or two launches in one process differ.
TEST_F(CleanedWorld, StepsExactlyAsANewOneWhateverRanInItBefore) {
    const std::vector<std::string> first = BusyRun();
    // 24 of the lines are ball poses, so this asks for at least 77 events and keeps the comparison
    // from passing on a quiet run.
    ASSERT_GT(first.size(), 100u);
    for (int run = 0; run < 2; ++run) {
        // Cleared before each repeat and not after, so every repeat starts from a world that was
        // used and emptied, unlike the first run.
        world.Clear();
        EXPECT_EQ(BusyRun(), first) << "run " << run + 2;
    }
}

}  // namespace
}  // namespace korvex::test
