/*
 * Tests the trigger volumes that act on zombies: one that hurts them, one that sets their speed
 * and one that moves them under another parent. The first two tests place a real saw and run
 * frames, so that physics delivers the contacts and the hits follow in game time. The others call
 * OnTriggerEnter and OnTriggerExit directly, which keeps them free of movement and timing.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/DetectTriggerWithZombies.h"
#include "weapons/DetectZombieEntered.h"
#include "weapons/HurtZombie.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class ZombieVolumesTest : public ZombieScene {
protected:
    /// A saw: a kinematic trigger sphere carrying HurtZombie.
    GameObject* Saw(const glm::vec3& position) {
        GameObject* saw = GameObject::Create("Saw");
        saw->transform.SetPosition(position);
        // Kinematic, so the saw stays where a test puts it and is moved only through its
        // transform.
        saw->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* collider = saw->AddComponent<SphereCollider>();
        collider->SetTrigger(true);
        collider->SetRadius(0.6f);
        saw->AddComponent<HurtZombie>();
        return saw;
    }
};

TEST_F(ZombieVolumesTest, ASawDrivenIntoAZombieHitsItOncePerPeriodUntilItDies) {
    ZombieController* zombie = Zombie(1, {0.0f, 0.0f, 0.0f});  // 100 health, 50 per hit at saw quality 0
    zombie->coll->SetEnabled(true);
    Ref<GameObject> body(&zombie->gameObject());
    GameObject* saw = Saw({5.0f, 0.9f, 0.0f});
    Frames(3);
    // The saw is still 5 units away: frames alone must cost no health, or the next check would
    // prove nothing.
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 100.0f);
    saw->transform.SetPosition({0.3f, 0.9f, 0.0f});
    Frames(3);
    // The first hit comes with the contact itself, 100 - 50 = 50, without waiting for a period.
    // The next one takes the remaining 50.
    EXPECT_FLOAT_EQ(zombie->zombieHealth, 50.0f);
    EXPECT_EQ(zombie->hurtObjectsTouching, 1);
    Seconds(0.25);
    EXPECT_FALSE(body) << "the second hit, one period later, kills";
    EXPECT_EQ(manager->KillCount(), 1);
}

TEST_F(ZombieVolumesTest, ASawPulledAwayStopsTheHits) {
    // Level 3 has 240 health, so one hit leaves the zombie alive and its health can still be read
    // after the saw is gone.
    ZombieController* zombie = Zombie(3, {0.0f, 0.0f, 0.0f});
    zombie->coll->SetEnabled(true);
    GameObject* saw = Saw({0.3f, 0.9f, 0.0f});
    Frames(2);
    const float afterFirstHit = zombie->zombieHealth;
    ASSERT_LT(afterFirstHit, 240.0f);
    saw->transform.SetPosition({6.0f, 0.9f, 0.0f});
    Frames(2);
    EXPECT_EQ(zombie->hurtObjectsTouching, 0);
    // Several hits would fit into this second at the pace of the test above, so unchanged health
    // means that leaving the volume ended them.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(zombie->zombieHealth, afterFirstHit);
}

TEST_F(ZombieVolumesTest, AHurtingVolumeSkipsTaggedObjectsWithoutALiveZombie) {
    auto* hurt = GameObject::Create("Saw")->AddComponent<HurtZombie>();
    // The tag alone lets this object through the first check; the volume must then cope with
    // finding no zombie component, and log it.
    GameObject* impostor = GameObject::Create("1");
    impostor->SetTag("Zombie");
    hurt->OnTriggerEnter(*impostor->AddComponent<SphereCollider>());
    ZombieController* dead = Zombie(0);
    // Setting the flag by hand leaves the object and its collider in place, so the flag is all
    // that can make the volume skip it.
    dead->dead = true;
    hurt->OnTriggerEnter(*dead->coll);
    EXPECT_EQ(dead->hurtObjectsTouching, 0);
    EXPECT_EQ(Log::Count("tagged Zombie but has no zombie component"), 1);
}

TEST_F(ZombieVolumesTest, TheSpeedVolumeSetsTheAgentSpeedOnEntryAndOnExit) {
    // The two speeds differ, so each check shows which cell was read.
    FloatScriptableData attacking{"zombieTestSpeedWhileAttacking", 6.0f};
    FloatScriptableData notAttacking{"zombieTestSpeedWhileNotAttacking", 2.5f};
    attacking.Load();
    notAttacking.Load();
    auto* volume = GameObject::Create("Speed Volume")->AddComponent<DetectTriggerWithZombies>();
    volume->speedWhileAttacking = &attacking;
    volume->speedWhileNotAttacking = &notAttacking;
    ZombieController* zombie = Zombie(0);
    zombie->wanderingAI->SetEnabled(true);
    volume->OnTriggerEnter(*zombie->coll);
    EXPECT_FLOAT_EQ(zombie->agent->speed, 6.0f);
    volume->OnTriggerExit(*zombie->coll);
    EXPECT_FLOAT_EQ(zombie->agent->speed, 2.5f);
}

TEST_F(ZombieVolumesTest, TheReparentingVolumeMovesZombiesAndBillsUnderItsContainerWhereTheyStand) {
    GameObject* container = GameObject::Create("Characters");
    // The container is off the origin on purpose. A zombie that kept its local position would jump
    // to x = 23; keeping its place in the world means a local x of -17.
    container->transform.SetPosition({20.0f, 0.0f, 0.0f});
    auto* volume = GameObject::Create("Entry")->AddComponent<DetectZombieEntered>();
    volume->characterContainer = container;
    ZombieController* zombie = Zombie(0, {3.0f, 0.0f, 4.0f});
    GameObject* bill = GameObject::Create("Bill");
    bill->SetTag("Money");
    auto* billCollider = bill->AddComponent<SphereCollider>();
    // The control case: without a tag it must stay without a parent.
    GameObject* rock = GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<SphereCollider>();

    volume->OnTriggerEnter(*zombie->coll);
    volume->OnTriggerEnter(*billCollider);
    volume->OnTriggerEnter(*rockCollider);

    EXPECT_EQ(zombie->transform().Parent(), &container->transform);
    EXPECT_EQ(zombie->transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(bill->transform.Parent(), &container->transform);
    EXPECT_EQ(rock->transform.Parent(), nullptr);
}

}  // namespace
}  // namespace korvex::test
