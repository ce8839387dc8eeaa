// The small character and prop helpers: ragdolls, breakable props, rig retargeting, animation phase.
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "zombies/ActivateRagdoll.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/RandomizeAnimation.h"
#include "zombies/RetargetRig.h"
#include "zombies/Smash_On_Hit.h"

namespace korvex::test {
namespace {

// The template is a bare named object, enough for the tests to follow the effect from the pool
// into the scene and back.
constexpr const char* kSplinters = "Test/Splinters";

class RagdollAndProps : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Get().Templates().Register(kSplinters, [](Transform* parent) { return GameObject::Create("Splinters", parent); });
    }

    // Builds a crate with its intact half showing and its broken half hidden, the state a smash
    // has to reverse. The fields are filled before the scope closes, so the prop starts complete.
    Smash_On_Hit* Prop() {
        BuildScope build;
        GameObject* root = GameObject::Create("Crate");
        auto* box = root->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        GameObject* intact = GameObject::Create("Intact", &root->transform);
        GameObject* broken = GameObject::Create("Broken", &root->transform);
        broken->SetActive(false);
        auto* smash = root->AddComponent<Smash_On_Hit>();
        smash->combinedVersion = intact;
        smash->brokenVersion = broken;
        smash->particles = kSplinters;
        // The short play time fixes the waits in the tests: 1.1 s is just enough for the effect to
        // finish.
        smash->particleSeconds = 1.0f;
        return smash;
    }
    // Makes something to touch a prop with. Its collider is disabled, so contacts come from the
    // tests calling the handlers and not from the physics step.
    Collider& Hitter(const std::string& tag, int layer = 0) {
        GameObject* object = GameObject::Create("Hitter");
        object->SetTag(tag);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetEnabled(false);
        return *box;
    }
    static int LiveSplinters() {
        int live = 0;
        // Splinters that went back to the pool still exist as objects, so the active check is what
        // separates those playing from those at rest.
        for (GameObject* object : Engine::Get().Objects())
            if (object->Name() == "Splinters" && object->ActiveInHierarchy()) ++live;
        return live;
    }
    static ObjectPool& Pool() { return Engine::Get().Pool(); }
};

TEST_F(RagdollAndProps, APropHitByTheVehicleTwiceSmashesOnceAndItsSplintersGoBackToThePoolWhenPlayed) {
    Smash_On_Hit* prop = Prop();
    Collider& vehicle = Hitter("Player");
    // Two touches and a direct smash all reach the same prop. The first one sets the flag, and the
    // other two must not take a second effect from the pool.
    prop->OnTriggerEnter(vehicle);
    prop->OnTriggerEnter(vehicle);
    prop->SmashNow();
    EXPECT_TRUE(prop->smashedAlready);
    EXPECT_TRUE(prop->brokenVersion->ActiveSelf());
    EXPECT_FALSE(prop->combinedVersion->ActiveSelf());
    EXPECT_EQ(LiveSplinters(), 1);
    // The one instance is out in the scene, so none is idle until its play time has passed.
    EXPECT_EQ(Pool().IdleCount(kSplinters), 0);
    Seconds(1.1);
    EXPECT_EQ(LiveSplinters(), 0);
    EXPECT_EQ(Pool().IdleCount(kSplinters), 1) << "the played effect is back in the pool";
}

// One row of the table below: who touches the prop, whether enemies may break it, and the expected
// outcome.
struct HitCase {
    const char* tag;
    int layer;
    bool enemyCanHit;
    bool smashes;
};

TEST_F(RagdollAndProps, WhoseTouchBreaksAProp) {
    // The same zombie appears twice with just the permission changed, which shows that the flag
    // decides. The last two rows differ in layer: an untagged object breaks the prop from the
    // smash layer, but not from layer 0, even with the permission on.
    const HitCase cases[] = {
        {"Player", 0, false, true},
        {"Zombie", SmashLayers::kVictim, false, false},
        {"Zombie", SmashLayers::kVictim, true, true},
        {"Untagged", SmashLayers::kSmashObject, false, true},
        {"Untagged", 0, true, false},
    };
    for (const HitCase& hit : cases) {
        SCOPED_TRACE(std::string(hit.tag) + " on layer " + std::to_string(hit.layer));
        Smash_On_Hit* prop = Prop();
        prop->enemyCanHit = hit.enemyCanHit;
        prop->OnTriggerEnter(Hitter(hit.tag, hit.layer));
        EXPECT_EQ(prop->smashedAlready, hit.smashes);
        EXPECT_EQ(LiveSplinters(), hit.smashes ? 1 : 0);
        // The splinters of this case must be gone before the next one counts, or its expected 0 or
        // 1 would include them.
        Seconds(1.1);
    }
}

TEST_F(RagdollAndProps, ADisabledPropTakesNoHitAndRepeatedSolidHitsByAnEnemyBreakItOnce) {
    Smash_On_Hit* off = Prop();
    // Disabling has to block both ways in, the touch and the direct call.
    off->SetEnabled(false);
    off->OnTriggerEnter(Hitter("Player"));
    off->SmashNow();
    EXPECT_FALSE(off->smashedAlready);

    Smash_On_Hit* prop = Prop();
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->SetLayer(SmashLayers::kEnemy);
    // The contact is put together by hand with an object and a point, since the solid-hit handler
    // takes a collision where the trigger handler takes a collider.
    Collision hit;
    hit.gameObject = enemy;
    hit.point = {1.0f, 0.5f, 0.0f};
    prop->OnCollisionEnter(hit);
    prop->OnCollisionEnter(hit);
    EXPECT_TRUE(prop->smashedAlready);
    EXPECT_EQ(LiveSplinters(), 1);
}

TEST_F(RagdollAndProps, DeactivatingARagdollPutsItBackUnderItsParentAtTheOriginAnimatedAndKinematic) {
    GameObject* parent = GameObject::Create("Stand");
    // The parent stands away from the world origin, so a body put back at the local origin cannot
    // be mistaken for one left at the world's.
    parent->transform.SetPosition({5.0f, 2.0f, 0.0f});
    GameObject* body = nullptr;
    Rigidbody* rb = nullptr;
    BoxCollider* box = nullptr;
    BakedMeshAnimator* anim = nullptr;
    ActivateRagdoll* ragdoll = nullptr;
    {
        BuildScope build;  // every part is there before the ragdoll gathers them
        body = GameObject::Create("Body", &parent->transform);
        // The body starts one metre above its parent. After deactivation it must be at local zero,
        // so the ragdoll does not return to this starting offset.
        body->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
        rb = body->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        box = body->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        anim = body->AddComponent<BakedMeshAnimator>();
        ragdoll = body->AddComponent<ActivateRagdoll>();
        ragdoll->anim = anim;
        ragdoll->rbToAddForce = rb;
    }

    // Activation detaches the body and hands it to physics: no longer kinematic, its collider
    // solid and its animator off, so the animation does not fight the simulation.
    ragdoll->Activate();
    EXPECT_EQ(body->transform.Parent(), nullptr);
    EXPECT_FALSE(rb->IsKinematic());
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_FALSE(anim->Enabled());
    EXPECT_TRUE(ragdoll->activated);
    // Moving the body far away stands in for a fall and makes sure that the return below really
    // moves it.
    body->transform.SetPosition({40.0f, 0.0f, 3.0f});

    ragdoll->Deactivate();
    EXPECT_EQ(body->transform.Parent(), &parent->transform);
    EXPECT_EQ(body->transform.LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(anim->Enabled());
    EXPECT_FALSE(ragdoll->activated);
}

TEST_F(RagdollAndProps, RetargetingTakesTheTargetsBonesOnlyWhenTheSkeletonsAreTheSameSize) {
    GameObject* a = GameObject::Create("Bone A");
    GameObject* b = GameObject::Create("Bone B");
    GameObject* c = GameObject::Create("Bone C");
    auto* target = GameObject::Create("Target Body")->AddComponent<SkinnedMeshRenderer>();
    auto* own = GameObject::Create("Own Body")->AddComponent<SkinnedMeshRenderer>();
    auto* rig = GameObject::Create("Rig")->AddComponent<RetargetRig>();
    rig->targetSkinnedMesh = target;
    rig->thisSkinnedMesh = own;

    // Three target bones against two of its own: the sizes differ, so the call must log a refusal
    // and leave the list alone.
    target->bones = {a, b, c};
    own->bones = {GameObject::Create("Own Root"), GameObject::Create("Own Hip")};
    Log::Clear();
    rig->RetargetSkinnedMesh();
    EXPECT_EQ(Log::Count("not retargeted"), 1);
    // The search is for the capitalised word, which the refusal message "not retargeted" does not
    // contain.
    EXPECT_EQ(Log::Count("Retargeted"), 0);
    EXPECT_EQ(own->bones.size(), 2u) << "a shorter skeleton would pin parts past its end";

    // A third bone makes the sizes equal, and the same call now goes through.
    own->bones.push_back(GameObject::Create("Own Knee"));
    rig->RetargetSkinnedMesh();
    EXPECT_EQ(Log::Count("Retargeted"), 1);
    ASSERT_EQ(own->bones.size(), 3u);
    // The entries are now the target's own bone objects and not copies, so both bodies follow one
    // skeleton.
    EXPECT_EQ(own->bones[0].Get(), a);
    EXPECT_EQ(own->bones[2].Get(), c);
}

TEST_F(RagdollAndProps, IdenticalCharactersStartAtDifferentPointsOfTheirCycle) {
    // The clip lasts 1 s, so playback time and phase are the same number and both stay between 0
    // and 1.
    auto clips = std::make_shared<const BakedClipSet>(BakedClipSet{{"Walk", 7, 1.0f}});
    // A negative value marks that no phase has been read yet, which works because real phases are
    // not below zero.
    float first = -1.0f;
    bool differ = false;
    for (int i = 0; i < 4; ++i) {
        BakedMeshAnimator* body = nullptr;
        {
            // The scope closes before the frame runs, so the animator has its clips and the
            // randomiser its animator when they start.
            BuildScope build;
            GameObject* person = GameObject::Create("Person");
            body = person->AddComponent<BakedMeshAnimator>();
            body->clips = clips;
            person->AddComponent<RandomizeAnimation>()->anim = body;
        }
        Frames(1);
        const float phase = body->PlaybackTime();
        EXPECT_GE(phase, 0.0f);
        EXPECT_LE(phase, 1.0f);
        if (first < 0.0f) first = phase;
        // One later character that differs from the first by more than a thousandth is enough. The
        // four need not all differ from each other.
        differ = differ || std::abs(phase - first) > 1e-3f;
    }
    EXPECT_TRUE(differ);
}

}  // namespace
}  // namespace korvex::test
