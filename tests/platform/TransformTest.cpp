/*
 * Checks how transforms combine through a parent chain, convert Euler angles, and keep cached
 * poses and child order correct. The tests build small hierarchies of game objects and compare
 * world and local poses with values worked out by hand. Version is checked as well as the pose,
 * because it must grow whenever something above a transform changes.
 */
#include <gmock/gmock.h>

#include <glm/gtc/epsilon.hpp>

#include "EngineFixture.h"

namespace korvex::test {
namespace {

// The tolerance is absolute and applies to each component by itself. EXPECT is used, so a mismatch
// does not stop the test.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Transforms : public EngineFixture {};

TEST_F(Transforms, ChildWorldPoseComposesParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform.SetPosition({10, 0, 0});
    parent->transform.SetEulerAngles({0, 90, 0});
    parent->transform.SetLocalScale(glm::vec3(2.0f));
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->transform.SetLocalPosition({0, 0, 1});
    // A yaw of 90 degrees turns forward (+Z) to +X.
    ExpectNear(child->transform.Position(), {12, 0, 0});
    ExpectNear(child->transform.Forward(), {1, 0, 0});
    ExpectNear(parent->transform.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    GameObject* a = GameObject::Create("a");
    a->transform.SetPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform.SetPosition({1, 2, 3});
    b->transform.SetParent(&a->transform);
    ExpectNear(b->transform.Position(), {1, 2, 3});
    // The world position is kept, so the local one becomes (1, 2, 3) - (5, 0, 0).
    ExpectNear(b->transform.LocalPosition(), {-4, 2, 3});
    // With false the local pose is kept instead, and without a parent it becomes the world pose.
    b->transform.SetParent(nullptr, false);
    ExpectNear(b->transform.Position(), {-4, 2, 3});
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 200, 30}, {80, 10, 350}};
    for (const glm::vec3& degrees : cases) {
        glm::vec3 back = Transform::ToEuler(Transform::Euler(degrees));
        glm::quat a = Transform::Euler(degrees), b = Transform::Euler(back);
        // Rotations are compared and not angles, since different angles can describe one rotation.
        // The absolute value is needed because q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << degrees.x << "," << degrees.y << "," << degrees.z;
    }
    ExpectNear(Transform::ToEuler(Transform::Euler({0, 90, 0})), {0, 90, 0}, 1e-3f);
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    GameObject* eye = GameObject::Create("eye");
    eye->transform.SetPosition({0, 10, -10});
    eye->transform.LookAt({0, 0, 0});
    ExpectNear(eye->transform.Forward(), glm::normalize(glm::vec3(0, -10, 10)));
    // Forward alone leaves roll open; this rules out an eye that looks at the target upside down.
    EXPECT_GT(eye->transform.Up().y, 0.0f);
}

TEST_F(Transforms, VersionGrowsWhenAnAncestorMoves) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform);
    uint64_t before = child->transform.Version();
    parent->transform.SetPosition({1, 0, 0});
    EXPECT_GT(child->transform.Version(), before);
}

TEST_F(Transforms, EveryChangeAboveReachesAGrandchildAlsoWhenTheChangedOneWasNotReadBetween) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->transform);
    GameObject* leaf = GameObject::Create("leaf", &middle->transform);
    leaf->transform.SetLocalPosition({0, 0, 1});
    // Reading the pose first gives the leaf a computed one that the changes below have to make
    // stale.
    ExpectNear(leaf->transform.Position(), glm::vec3(0, 0, 1));
    uint64_t seen = leaf->transform.Version();
    // Each change below marks an already-marked transform, before anything reads the pose.
    root->transform.SetPosition({5, 0, 0});
    root->transform.SetRotation(Transform::Euler({0, 90, 0}));
    middle->transform.SetLocalPosition({0, 2, 0});
    EXPECT_GT(leaf->transform.Version(), seen);
    // The leaf's (0, 0, 1) turns to (1, 0, 0), and adding the middle's height of 2 and the root's
    // 5 along X gives (6, 2, 0).
    ExpectNear(leaf->transform.Position(), glm::vec3(6, 2, 0));
    seen = leaf->transform.Version();
    // Detaching and attaching again with the local pose kept brings back the same world position,
    // yet the version must still grow.
    middle->transform.SetParent(nullptr, false);
    middle->transform.SetParent(&root->transform, false);
    EXPECT_GT(leaf->transform.Version(), seen);
    ExpectNear(leaf->transform.Position(), glm::vec3(6, 2, 0));
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndAnOutOfRangeIndexGivesNothing) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* first = GameObject::Create("first", &parent->transform);
    GameObject* second = GameObject::Create("second", &parent->transform);
    EXPECT_EQ(parent->transform.GetChild(0), &first->transform);
    EXPECT_EQ(parent->transform.GetChild(1), &second->transform);
    EXPECT_EQ(parent->transform.GetChild(2), nullptr);
    EXPECT_EQ(parent->transform.GetChild(-1), nullptr);
    // Moves the second child in front of the first, so the lookup by name and index 0 must now
    // agree.
    second->transform.SetSiblingIndex(0);
    EXPECT_EQ(parent->transform.Find("second"), parent->transform.GetChild(0));
}

}  // namespace
}  // namespace korvex::test
