/*
 * Runs colliders and rigid bodies on real game objects, frame by frame, and checks which contact
 * callbacks arrive and where the objects end up. The fixture's helpers build the scene, `Frames`
 * and `Seconds` let the engine run, and `ContactLog` components append a line per callback to one
 * journal shared by the whole test. Since the journal is usually compared as an exact list, a
 * repeated, missing or reordered callback fails just as a wrong one does. Only objects given a
 * `ContactLog` leave lines, so several tests log one side of a pair on purpose.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes each contact call as "<object> enter|exit|hit <other object>".
class ContactLog : public Component {
public:
    // Holds the fixture's vector by reference, so lines from different objects interleave in the
    // order the calls were made.
    explicit ContactLog(std::vector<std::string>& journal) : journal(journal) {}
    void OnTriggerEnter(Collider& other) override {
        journal.push_back(gameObject().Name() + " enter " + other.gameObject().Name());
        // Done after the line is written and while the pair is still being reported, so a test can
        // see whether the other side's callback still follows.
        if (switchOffWhatEnters) other.SetEnabled(false);
    }
    void OnTriggerExit(Collider& other) override {
        journal.push_back(gameObject().Name() + " exit " + other.gameObject().Name());
    }
    void OnCollisionEnter(const Collision& collision) override {
        journal.push_back(gameObject().Name() + " hit " + collision.gameObject->Name());
        // A copy, so that a test can look at the contact after the callback has returned.
        collisions.push_back(collision);
    }
    std::vector<std::string>& journal;
    std::vector<Collision> collisions;
    bool switchOffWhatEnters = false;
};

class PhysicsComponents : public EngineFixture {
protected:
    GameObject* Object(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform.SetPosition(position);
        return object;
    }
    template <class C>
    C* Shape(GameObject* object, bool trigger = false) {
        C* collider = object->AddComponent<C>();
        collider->SetTrigger(trigger);
        return collider;
    }
    ContactLog* Log(GameObject* object) { return object->AddComponent<ContactLog>(journal); }
    Rigidbody* Body(GameObject* object, bool kinematic = false, bool gravity = true) {
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->SetKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
    /// Moves `object` along +X by `perFrame` metres a frame, `count` frames.
    void Walk(GameObject* object, float perFrame, int count) {
        // Each move gets a frame of its own, so the physics sees a series of small steps and not
        // one jump that could clear a trigger.
        for (int i = 0; i < count; ++i) {
            object->transform.Translate({perFrame, 0, 0});
            Frames(1);
        }
    }

    std::vector<std::string> journal;
};

TEST_F(PhysicsComponents, ABodyDroppedOnAStaticBoxComesToRestOnItAndBothHearOfTheLanding) {
    // The ground is 1 m thick and centred at -0.5, which puts its top at y = 0. The crate
    // therefore rests with its centre at 0.5.
    GameObject* ground = Object("ground", {0, -0.5f, 0});
    Shape<BoxCollider>(ground)->SetSize({20, 1, 20});
    Log(ground);
    GameObject* crate = Object("crate", {1, 3, 0});
    Shape<BoxCollider>(crate);
    Rigidbody* body = Body(crate);
    ContactLog* crateLog = Log(crate);
    Seconds(3.0);
    EXPECT_NEAR(crate->transform.Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    EXPECT_THAT(journal, ElementsAre("ground hit crate", "crate hit ground"));
    ASSERT_EQ(crateLog->collisions.size(), 1u);
    const Collision& landing = crateLog->collisions.front();
    // Read from the crate's log, so `rigidbody` is that of the other object.
    EXPECT_EQ(landing.rigidbody, nullptr) << "the ground is static";
    // The step that detects the landing can begin or end this far from the surface: 7.7 * 0.02 =
    // 0.154 m.
    constexpr float kOneStepOfFall = 7.7f * 0.02f;  // metres: the landing speed times the step
    EXPECT_NEAR(landing.point.y, 0.0f, kOneStepOfFall);
    EXPECT_NEAR(landing.point.x, 1.0f, 0.5f) << "under the crate";
    EXPECT_NEAR(landing.normal.y, 1.0f, 1e-3f) << "from the ground toward the crate";
    // In the crate's log the velocity is the crate's relative to the ground, hence negative while
    // it falls.
    EXPECT_LT(landing.relativeVelocity.y, -5.0f) << "the crate was falling onto the ground";
}

struct PassCase {
    const char* name;
    bool moverHasKinematicBody;  // else the trigger rides on a dynamic body and the mover is static
};

class AnObjectPassingThroughATriggerSphere : public PhysicsComponents,
                                             public ::testing::WithParamInterface<PassCase> {};

// The mover goes 160 * 0.05 = 8 m, from x = -4 to 4. Its box is 0.3 m deep on either side of its
// centre and the sphere's radius is 1, so they overlap from about x = -1.3 to 1.3, some 52 frames.
// The journal must show one enter for that whole stay.
TEST_P(AnObjectPassingThroughATriggerSphere, ReportsOneEnterAndOneExitToBothObjects) {
    GameObject* gate = Object("gate", {0, 0, 0});
    Shape<SphereCollider>(gate, /*trigger=*/true)->SetRadius(1.0f);
    Log(gate);
    // In either case exactly one of the two objects has a body. Gravity is off so that the gate
    // doesn't fall out of the mover's way.
    if (!GetParam().moverHasKinematicBody) Body(gate, false, /*gravity=*/false);
    GameObject* mover = Object("mover", {-4, 0, 0});
    Shape<BoxCollider>(mover)->SetSize({0.6f, 1.8f, 0.6f});
    Log(mover);
    if (GetParam().moverHasKinematicBody) Body(mover, /*kinematic=*/true);
    Walk(mover, 0.05f, 160);
    EXPECT_THAT(journal,
                ElementsAre("gate enter mover", "mover enter gate", "gate exit mover", "mover exit gate"));
}

INSTANTIATE_TEST_SUITE_P(Movers, AnObjectPassingThroughATriggerSphere,
                         ::testing::Values(PassCase{"KinematicBodyMovedByItsTransform", true},
                                           PassCase{"StaticColliderMovedByItsTransform", false}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Leaving { SwitchColliderOff, DeactivateObject, DestroyObject };

struct LeaveCase {
    const char* name;
    Leaving how;
};

class AColliderLeavingTheWorldInsideATrigger : public PhysicsComponents,
                                               public ::testing::WithParamInterface<LeaveCase> {};

// A collider that is taken out of the world while inside gives no exit, since it never moved out.
// The world must still forget the pair, or the second enter after its return would be missing.
TEST_P(AColliderLeavingTheWorldInsideATrigger, ReportsNoExitAndEntersAgainWhenBack) {
    GameObject* vehicle = Object("vehicle", {0, 0, 0});
    Shape<SphereCollider>(vehicle, /*trigger=*/true)->SetRadius(3.0f);
    Body(vehicle, false, /*gravity=*/false);
    Log(vehicle);
    // Has no `ContactLog`, so the journal holds the vehicle's side alone.
    GameObject* zombie = Object("zombie", {1, 0, 0});
    BoxCollider* collider = Shape<BoxCollider>(zombie);
    Frames(3);
    ASSERT_THAT(journal, ElementsAre("vehicle enter zombie"));

    switch (GetParam().how) {
        case Leaving::SwitchColliderOff:
            collider->SetEnabled(false);
            break;
        case Leaving::DeactivateObject:
            zombie->SetActive(false);
            break;
        case Leaving::DestroyObject:
            Destroy(zombie);
            break;
    }
    // After `Destroy` the collider pointer must not be used again, so only the two reversible ways
    // are asked.
    if (GetParam().how != Leaving::DestroyObject) {
        EXPECT_FALSE(collider->InWorld());
    }
    Frames(5);
    EXPECT_THAT(journal, ElementsAre("vehicle enter zombie"));
    // A destroyed object can't come back, so this case ends here.
    if (GetParam().how == Leaving::DestroyObject) return;

    switch (GetParam().how) {
        case Leaving::SwitchColliderOff:
            collider->SetEnabled(true);
            break;
        // Only `DeactivateObject` gets here, as the destroyed case has already returned.
        default:
            zombie->SetActive(true);
            break;
    }
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("vehicle enter zombie", "vehicle enter zombie"));
}

INSTANTIATE_TEST_SUITE_P(Ways, AColliderLeavingTheWorldInsideATrigger,
                         ::testing::Values(LeaveCase{"SwitchColliderOff", Leaving::SwitchColliderOff},
                                           LeaveCase{"DeactivateObject", Leaving::DeactivateObject},
                                           LeaveCase{"DestroyObject", Leaving::DestroyObject}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsComponents, ASwitchedOffZombieMovingThroughATriggerReportsNothing) {
    GameObject* vehicle = Object("vehicle", {0, 0, 0});
    Shape<SphereCollider>(vehicle, /*trigger=*/true)->SetRadius(2.0f);
    Body(vehicle, false, /*gravity=*/false);
    Log(vehicle);
    GameObject* zombie = Object("zombie", {-5, 0, 0});
    Shape<BoxCollider>(zombie)->SetEnabled(false);
    // 100 * 0.1 = 10 m, from x = -5 to 5, straight through a sphere of radius 2.
    Walk(zombie, 0.1f, 100);
    EXPECT_THAT(journal, IsEmpty());
    // Zero on two grounds: a switched-off collider isn't counted, and the vehicle's trigger
    // belongs to a body and so isn't static.
    EXPECT_EQ(Physics::Get().LiveStaticCount(), 0u);
}

TEST_F(PhysicsComponents, AChildColliderRidesOnItsParentsBodyAndReportsToItsOwnObject) {
    GameObject* vehicle = Object("vehicle", {0, 0, 0});
    Rigidbody* body = Body(vehicle, false, /*gravity=*/false);
    Shape<BoxCollider>(vehicle);
    Log(vehicle);
    GameObject* front = Object("front", {0, 0, 2}, &vehicle->transform);
    SphereCollider* range = Shape<SphereCollider>(front, /*trigger=*/true);
    Log(front);
    GameObject* post = Object("post", {0, 0, 10});
    Shape<BoxCollider>(post)->SetSize({0.5f, 3, 0.5f});
    EXPECT_EQ(range->AttachedRigidbody(), body);
    // In 1.9 s the vehicle covers 7.6 m. That takes the front trigger's centre to z = 9.6, just
    // short of the post's near face at 9.75, while the vehicle's own box is still well behind.
    // Only the trigger may touch.
    body->SetVelocity({0, 0, 4});
    Seconds(1.9);
    // The vehicle owns the body and has a log too, yet the callback goes to the object that
    // carries the collider.
    EXPECT_THAT(journal, ElementsAre("front enter post"));
    EXPECT_NEAR(front->transform.Position().z, vehicle->transform.Position().z + 2.0f, 1e-4f);
}

TEST_F(PhysicsComponents, AColliderCreatedBeforeItsRigidbodyInOneBuildJoinsIt) {
    GameObject* crate = nullptr;
    BoxCollider* collider = nullptr;
    Rigidbody* body = nullptr;
    {
        // Inside the scope the collider exists before there is a body to join; the checks wait
        // until the scope has closed.
        BuildScope build;
        crate = Object("crate", {0, 5, 0});
        collider = Shape<BoxCollider>(crate);
        body = Body(crate);
    }
    EXPECT_EQ(collider->AttachedRigidbody(), body);
    // The collider must not be left behind as a static one besides joining the body.
    EXPECT_EQ(Physics::Get().LiveStaticCount(), 0u);
    Seconds(0.5);
    EXPECT_LT(crate->transform.Position().y, 4.0f);
}

TEST_F(PhysicsComponents, SwitchingOffOnlyTheRigidbodyLeavesItsColliderStaticWhereItIs) {
    GameObject* crate = Object("crate", {0, 5, 0});
    BoxCollider* collider = Shape<BoxCollider>(crate);
    Rigidbody* body = Body(crate);
    Frames(3);
    body->SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(collider->InWorld());
    // Read after the switch-off, because the crate has already fallen for three frames.
    float height = crate->transform.Position().y;
    Frames(10);
    // An exact comparison, since a static collider must not move at all.
    EXPECT_FLOAT_EQ(crate->transform.Position().y, height);
    body->SetEnabled(true);
    EXPECT_EQ(collider->AttachedRigidbody(), body);
    Frames(10);
    EXPECT_LT(crate->transform.Position().y, height);
}

TEST_F(PhysicsComponents, MovingADynamicBodysTransformTeleportsItWithoutGivingItSpeed) {
    GameObject* ground = Object("ground", {0, -0.5f, 0});
    Shape<BoxCollider>(ground)->SetSize({100, 1, 100});
    GameObject* car = Object("car", {0, 0.5f, 0});
    Shape<BoxCollider>(car);
    Rigidbody* body = Body(car);
    Seconds(0.5);
    // If the jump of some 30 m were turned into speed, the car would slide on past the target. The
    // ground reaches to x = 50, so it also lands on something.
    car->transform.SetPosition({30, 0.5f, 10});
    Seconds(0.5);
    EXPECT_NEAR(car->transform.Position().x, 30.0f, 0.01f);
    EXPECT_NEAR(car->transform.Position().z, 10.0f, 0.01f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
}

TEST_F(PhysicsComponents, GrowingAStaticTriggersScaleLetsItReachFurther) {
    GameObject* vehicle = Object("vehicle", {0, 0, 0});
    Shape<BoxCollider>(vehicle);
    Body(vehicle, false, /*gravity=*/false);
    GameObject* blast = Object("blast", {3, 0, 0});
    Shape<SphereCollider>(blast, /*trigger=*/true);
    Log(blast);
    Frames(3);
    EXPECT_THAT(journal, IsEmpty());
    // The vehicle stands still without gravity, so the new contact can only come from the blast's
    // shape following its transform's scale.
    blast->transform.SetLocalScale(glm::vec3(6.0f));
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("blast enter vehicle"));
}

// An overlap is reported to both objects in turn. The blast hears first and switches the zombie's
// collider off, so the zombie's own enter must be dropped, and no exit may follow.
TEST_F(PhysicsComponents, AColliderSwitchedOffByTheFirstCallbackOfAPairReportsNothingMore) {
    GameObject* blast = Object("blast", {0, 0, 0});
    Shape<SphereCollider>(blast, /*trigger=*/true)->SetRadius(2.0f);
    Body(blast, /*kinematic=*/true);
    Log(blast)->switchOffWhatEnters = true;
    GameObject* zombie = Object("zombie", {5, 0, 0});
    Shape<BoxCollider>(zombie);
    Log(zombie);
    // Runs once with the zombie 5 m away, outside the radius of 2, so that the enter comes from
    // the move below.
    Frames(1);
    zombie->transform.SetPosition({1, 0, 0});
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("blast enter zombie"));
}

TEST_F(PhysicsComponents, ClosestPointAndBoundsWorkOnAnObjectThatWasNeverActive) {
    GameObject* box = Object("box", {10, 0, 0});
    box->transform.SetLocalScale({2, 2, 2});
    // Inactive before the collider is added, so the collider never enters the world and both
    // answers have to come from the transform and the settings.
    box->SetActive(false);
    BoxCollider* collider = Shape<BoxCollider>(box);
    // The centre is scaled with the object: 1 * 2 puts it at y = 2, and the doubled box reaches 1
    // m each way, so y runs from 1 to 3 and x from 9 to 11.
    collider->SetCenter({0, 1, 0});
    glm::vec3 found = collider->ClosestPoint({10, 10, 0});
    EXPECT_NEAR(found.y, 3.0f, 1e-5f);
    EXPECT_EQ(collider->ClosestPoint({10.5f, 2, 0}), glm::vec3(10.5f, 2, 0)) << "inside";
    Aabb bounds = collider->Bounds();
    EXPECT_NEAR(bounds.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 3.0f, 1e-5f);
    EXPECT_FALSE(collider->InWorld());
}

TEST_F(PhysicsComponents, AnInterpolatingBodyShowsAPoseBetweenItsLastTwoSteps) {
    GameObject* ball = Object("ball", {0, 50, 0});
    Shape<SphereCollider>(ball);
    Rigidbody* body = Body(ball);
    body->SetInterpolate(true);
    int lagging = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        float shown = ball->transform.Position().y;
        // The transform holds the pose that is shown, `BodyPose` the one the simulation has
        // reached.
        float actual = body->BodyPose().position.y;
        EXPECT_GE(shown, actual - 1e-5f) << "a falling body is shown where it was";
        if (shown > actual + 1e-4f) ++lagging;
    }
    // Without this the loop would also pass if interpolation did nothing and both heights were
    // equal in every frame.
    EXPECT_GT(lagging, 0);
    EXPECT_LT(body->BodyPose().position.y, 50.0f);
}

TEST_F(PhysicsComponents, EngineResetEmptiesThePhysicsWorldAndTheNextSceneStepsAgain) {
    Shape<BoxCollider>(Object("ground", {0, 0, 0}));
    Body(Object("crate", {0, 5, 0}));
    Frames(2);
    // Pointers to objects made before the reset must not be used after it, which is why the first
    // scene keeps none.
    Engine::Reset();
    EXPECT_EQ(Physics::Get().World().ObjectsInWorld(), 0);
    GameObject* crate = Object("crate", {0, 5, 0});
    Shape<SphereCollider>(crate);
    Body(crate);
    Seconds(0.5);
    EXPECT_LT(crate->transform.Position().y, 4.0f);
}

TEST_F(PhysicsComponents, TwoThousandZombiesWithCollidersOnlyNearTheVehicleReportOnlyThoseThatAreOn) {
    constexpr int kZombies = 2000;
    constexpr float kEnableDistance = 10.0f;
    // z = 21 is midway between the rows at z = 20 and 22. Their boxes end at 20.3 and 21.7, which
    // leaves a lane 1.4 m wide for the vehicle's solid box.
    GameObject* vehicle = Object("vehicle", {0, 1, 21});
    Rigidbody* body = Body(vehicle, false, /*gravity=*/false);
    Shape<BoxCollider>(vehicle);
    Shape<SphereCollider>(vehicle, /*trigger=*/true)->SetRadius(4.0f);
    Log(vehicle);
    std::vector<BoxCollider*> zombies;
    for (int i = 0; i < kZombies; ++i) {
        // Index i stands at column i % 50 and row i / 50, 2 m apart: z503 is column 3 of row 10,
        // at x = 6, z = 20.
        GameObject* zombie = Object("z" + std::to_string(i), {(i % 50) * 2.0f, 0.9f, (i / 50) * 2.0f});
        // Even indices are triggers and odd ones solid, so the vehicle's trigger has to report
        // both kinds.
        BoxCollider* collider = Shape<BoxCollider>(zombie, (i % 2) == 0);
        collider->SetSize({0.6f, 1.8f, 0.6f});
        collider->SetEnabled(false);
        zombies.push_back(collider);
    }
    body->SetVelocity({5, 0, 0});
    size_t mostOn = 0;
    for (int frame = 0; frame < 300; ++frame) {
        glm::vec3 at = vehicle->transform.Position();
        size_t on = 0;
        for (BoxCollider* zombie : zombies) {
            glm::vec3 p = zombie->transform().Position();
            // Measured on the ground plane only. At 10 m a collider is switched on well before the
            // trigger's 4 m reach it, so it enters from outside.
            bool near = glm::distance(glm::vec2(at.x, at.z), glm::vec2(p.x, p.z)) < kEnableDistance;
            if (near != zombie->Enabled()) zombie->SetEnabled(near);
            on += near;
        }
        mostOn = std::max(mostOn, on);
        // Asked before the frame runs, so switching a collider must change the count at once. The
        // vehicle's own colliders are on a body and don't count.
        EXPECT_EQ(Physics::Get().LiveStaticCount(), on);
        Frames(1);
    }
    // A circle of radius 10 covers about 314 square metres at one zombie per 4, so roughly 79 are
    // on at a time out of 2000.
    EXPECT_LT(mostOn, 100u);
    // Rows z = 18..24 pass within the trigger, which reaches x = 29; each zombie there entered once.
    for (int column = 2; column <= 10; ++column)
        for (int row : {9, 10, 11, 12}) {
            std::string name = "z" + std::to_string(row * 50 + column);
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "vehicle enter " + name), 1) << name;
        }
    // No line has a 'z' before the zombie's name, so the digits after the first one are its index.
    // Rows 8 and 13 stand 5 m from the lane, out of reach of the 4 m trigger even with 0.3 m of
    // box.
    for (const std::string& line : journal) {
        int index = std::stoi(line.substr(line.find('z') + 1));
        int row = index / 50;
        EXPECT_TRUE(row >= 9 && row <= 12) << line;
    }
}

}  // namespace
}  // namespace korvex::test
