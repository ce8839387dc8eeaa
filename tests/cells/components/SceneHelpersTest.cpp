/*
 * Checks small scene components by driving them through real frames: a fill image bound to a float
 * cell, a gauge part placed between two marks, a trigger that raises an event for one tag, and a
 * pooled object that switches itself off. Each test builds just the objects it needs and reads the
 * outcome from the image, transform, event count or active state. The cell stores are reset around
 * every test, so cell values do not carry over.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "cells/components/FillAndGauge.h"
#include "cells/components/SceneHelpers.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace korvex::test {
namespace {

class SceneHelpers : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
};

TEST_F(SceneHelpers, AFillBinderResetsItsCellAtCreationAndFillsAtOnceOrAtItsSpeed) {
    FloatScriptableData fuel("fill", 0.8f);
    fuel.Load();
    FillImage* image = GameObject::Create("bar")->AddComponent<FillImage>();
    image->SetFillAmount(0.0f);
    UpdateFillBasedOnFloatData* binder;
    {
        // The binder must wake with its cell and image assigned, because waking is when it sets
        // the cell to zero. The authored 0.8 is therefore gone before the first expectation.
        BuildScope build;
        binder = GameObject::Create("binder")->AddComponent<UpdateFillBasedOnFloatData>();
        binder->fill = &fuel;
        binder->imageFill = image;
    }
    EXPECT_FLOAT_EQ(fuel.Value(), 0.0f);
    fuel.SetValue(0.5f);
    binder->UpdateFill();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);

    binder->lerpFill = true;
    binder->lerpFillSpeed = 2.0f;
    fuel.SetValue(1.0f);
    binder->UpdateFill();
    // From 0.5 at two units a second the image is near 0.7 after 0.1 s, strictly between its ends.
    // After 0.3 s in total it has arrived and stops at exactly 1.
    Seconds(0.1);
    EXPECT_GT(image->FillAmount(), 0.5f);
    EXPECT_LT(image->FillAmount(), 1.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f) << "half a unit at two units a second takes 0.25 s";
}

TEST_F(SceneHelpers, TheGaugePartSitsBetweenItsTwoMarksByTheClampedTankLevel) {
    GameObject* gauge = GameObject::Create("gauge");
    GameObject* top = GameObject::Create("top", &gauge->transform);
    GameObject* empty = GameObject::Create("empty", &gauge->transform);
    top->transform.SetLocalPosition({0, 10, 0});
    empty->transform.SetLocalPosition({0, 0, 0});
    auto* part = GameObject::Create("part", &gauge->transform)->AddComponent<ChangePositionBasedOnFloatScriptable>();
    part->topPos = &top->transform;
    part->emptyPos = &empty->transform;
    float level = 0.25f;
    // The level is captured by reference, so each assignment below is picked up on the next frame.
    // Level 0 means the top mark and 1 the empty mark: 0.25 gives 10 - 0.25 * 10 = 7.5, while 3
    // clamps to 1 (y 0) and -1 clamps to 0 (y 10).
    part->tankLevel = [&level] { return level; };
    Frames(1);
    EXPECT_FLOAT_EQ(part->transform().LocalPosition().y, 7.5f);
    level = 3.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(part->transform().LocalPosition().y, 0.0f);
    level = -1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(part->transform().LocalPosition().y, 10.0f);
}

TEST_F(SceneHelpers, ACollisionTriggerRaisesItsEventOnlyForTheExactTag) {
    ScriptableEvent killPlayer("killPlayer");
    int raises = 0;
    Object owner("owner");
    killPlayer.OnInvoked.Add(&owner, "count", [&raises] { ++raises; });

    GameObject* trap = GameObject::Create("trap");
    trap->AddComponent<SphereCollider>()->SetTrigger(true);
    auto* trigger = trap->AddComponent<TriggerEventOnCollision>();
    trigger->eventToInvoke = &killPlayer;
    trigger->tag = "Player";

    auto walkThrough = [this](const std::string& tag) {
        GameObject* walker = GameObject::Create("walker");
        walker->SetTag(tag);
        walker->transform.SetPosition({-5, 0, 0});
        walker->AddComponent<BoxCollider>();
        Rigidbody* body = walker->AddComponent<Rigidbody>();
        body->SetKinematic(true);
        // A hundred steps of 0.1 carry the walker from x = -5 to x = 5, through the trap at the
        // origin. A frame after each small step lets the physics see the overlap; one jump across
        // would skip it.
        for (int i = 0; i < 100; ++i) {
            walker->transform.Translate({0.1f, 0, 0});
            Frames(1);
        }
        // The walker is destroyed and a frame is run, so the first one is gone before the second
        // sets out.
        Destroy(walker);
        Frames(1);
    };
    walkThrough("player");
    EXPECT_EQ(raises, 0) << "tags compare exactly";
    walkThrough("Player");
    EXPECT_EQ(raises, 1);
}

TEST_F(SceneHelpers, APooledObjectGoesBackToThePoolAfterItsTimeOnEachUse) {
    Engine::Get().Templates().Register("Effects/Puff", [](Transform* parent) {
        GameObject* puff = GameObject::Create("Puff", parent);
        puff->AddComponent<DeactivatePooledObject>()->timeToDeactivate = 0.5f;
        return puff;
    });
    ObjectPool& pool = Engine::Get().Pool();
    GameObject* puff = pool.Take("Effects/Puff", {0, 0, 0});
    // The object is still active at 0.4 s and inactive at 0.6 s, either side of its 0.5 s limit.
    Seconds(0.4);
    EXPECT_TRUE(puff->ActiveInHierarchy());
    Seconds(0.2);
    EXPECT_FALSE(puff->ActiveInHierarchy());
    EXPECT_EQ(pool.Take("Effects/Puff", {1, 0, 0}), puff) << "the same object is reused";
    // Taking the object again must start a new countdown. If the time ran only on first use, the
    // reused puff would stay active here.
    Seconds(0.6);
    EXPECT_FALSE(puff->ActiveInHierarchy());
}

}  // namespace
}  // namespace korvex::test
