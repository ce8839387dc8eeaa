/*
 * Takes the vehicle pickups from the object pool, using the registered effect templates, and
 * checks what they carry. TakePickup gives the root, which holds the kind and the follow target,
 * while Tagged finds the child that holds the animator. The tests then run time, return a pickup
 * to the pool or let a vehicle collect it, and read the state left on those two objects.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/store/KeyValueStore.h"
#include "retention/DormantVehicle.h"
#include "retention/RvPickup.h"
#include "retention/RvPickupIdle.h"
#include "vehicle/Animator.h"
#include "vehicle/SmoothFollowTarget.h"

namespace korvex::test {
namespace {

using BoostType = RVCollectibleController::BoostType;

class RvPickupBehaviour : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        RegisterEffectTemplates();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    /// The effects' pickup template, which carries its behaviour, taken from the pool as the spawner does.
    GameObject* TakePickup(size_t kind) { return Engine::Get().Pool().Take(EffectPaths::kRvPickups[kind], {0, 0, 5}); }
    // Looks at direct children only and returns the first match, or null when none has the tag.
    static GameObject* Tagged(GameObject& root) {
        for (Transform* child : root.transform.Children())
            if (child->gameObject().CompareTag("RVPickup")) return &child->gameObject();
        return nullptr;
    }
};

TEST_F(RvPickupBehaviour, EachPickupOffersItsOwnKind) {
    // The index is both the template's position and the expected enum value, so kRvPickups must
    // keep the order of BoostType.
    for (size_t kind = 0; kind < 4; ++kind) {
        GameObject* root = TakePickup(kind);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetComponent<RvPickup>(), nullptr);
        EXPECT_EQ(root->GetComponent<RvPickup>()->boostType, static_cast<BoostType>(kind));
        EXPECT_NE(root->GetComponent<SmoothFollowTarget>(), nullptr);
        GameObject* tagged = Tagged(*root);
        ASSERT_NE(tagged, nullptr);
        EXPECT_NE(tagged->GetComponent<Animator>(), nullptr);
    }
}

TEST_F(RvPickupBehaviour, ItBobsUntilTheVehicleSwitchesItsAnimationOff) {
    GameObject* root = TakePickup(0);
    GameObject* tagged = Tagged(*root);
    Seconds(0.5);
    const glm::vec3 moving = tagged->transform.LocalPosition();
    EXPECT_NE(moving.y, 0.0f);
    tagged->GetComponent<Animator>()->SetEnabled(false);
    const glm::vec3 frozen = tagged->transform.LocalPosition();
    Seconds(0.5);
    EXPECT_EQ(tagged->transform.LocalPosition(), frozen);
}

TEST_F(RvPickupBehaviour, APickupBackFromThePoolStandsStillAndBobsAgain) {
    GameObject* root = TakePickup(2);
    GameObject* cameraPoint = GameObject::Create("Camera Point");
    cameraPoint->transform.SetPosition({0, 10, 0});
    // A set target and a switched-off animator are the two leftovers that the next Take has to
    // clear.
    root->GetComponent<SmoothFollowTarget>()->target = cameraPoint;
    Tagged(*root)->GetComponent<Animator>()->SetEnabled(false);
    Engine::Get().Pool().Return(root);

    GameObject* again = TakePickup(2);
    // With a different object the checks below would pass without showing that anything was reset.
    ASSERT_EQ(again, root) << "the pool hands the same pickup out again";
    EXPECT_FALSE(again->GetComponent<SmoothFollowTarget>()->target);
    EXPECT_TRUE(Tagged(*again)->GetComponent<Animator>()->Enabled());
    Seconds(0.5);
    // The bob moves the tagged child, so the root stays at height 0; still following the old
    // target at height 10 would lift it.
    EXPECT_NEAR(again->transform.Position().y, 0.0f, 1e-4f);
}

TEST_F(RvPickupBehaviour, TouchingItHandsItsKindToThePickupOffer) {
    DormantVehicle vehicle;
    auto* offer = GameObject::Create("Offer")->AddComponent<RVCollectibleController>();
    GameObject* root = TakePickup(3);
    // The vehicle is given the tagged child, although the kind is stored on the root.
    vehicle.controller->CollectRVPickup(*Tagged(*root));
    EXPECT_EQ(offer->currentBoostType, BoostType::MoneyMagnet);
    EXPECT_TRUE(offer->offerOpen);
    EXPECT_FALSE(Tagged(*root)->GetComponent<Animator>()->Enabled());
}

}  // namespace
}  // namespace korvex::test
