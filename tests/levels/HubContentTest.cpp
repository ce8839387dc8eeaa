/*
 * Builds the hub in code and plays through its money paths: the bank pays for unlock tiles, the
 * vehicle's stack goes into the bank, and both the bank and the prices left survive into a next
 * run. Trigger zones are entered and left by hand with a collider tagged Player, and time is then
 * run so the payments can flow. Cells and the key-value store are shared by the whole process, so
 * the fixture resets them before and after each test; tests of a second run rebuild the hub over
 * the same saved data.
 */
#include <gmock/gmock.h>

#include <set>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hub/HubContent.h"
#include "content/hub/HubTuning.h"
#include "economy/SaveKeys.h"
#include "levels/BankBuilding.h"
#include "levels/GateController.h"
#include "levels/PlayerTriggerZone.h"
#include "levels/Unlock_Tile.h"
#include "platform/StoreTempFolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "retention/DormantVehicle.h"
#include "vehicle/FuelDepot.h"

namespace korvex::test {
namespace {

class HubContent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        GameObject* body = GameObject::Create("Vehicle Body");
        body->SetTag("Player");
        player = body->AddComponent<BoxCollider>();
    }
    void TearDown() override {
        // The engine goes first: the hub's components hold pointers into the cells and should be
        // gone before those are reset.
        EngineFixture::TearDown();
        KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    // Null when the tile has no such child or the child has no zone.
    static PlayerTriggerZone* PayZoneOf(const Unlock_Tile& tile) {
        Transform* zone = tile.transform().Find("Pay Zone");
        return zone ? zone->gameObject().GetComponent<PlayerTriggerZone>() : nullptr;
    }
    IntScriptableData& Bank() { return GameCells::Get().cashInBank; }

    BoxCollider* player = nullptr;
};

TEST_F(HubContent, HoldsEveryPlaceTheGameLooksUp) {
    HubParts hub = BuildHub(nullptr, GameCells::Get());
    Frames();
    GameObject* start = GameObject::Find(HubTemplates::kStartPosName);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(&start->transform, hub.startPos);
    EXPECT_NE(GameObject::Find(HubTemplates::kPointerTargetName), nullptr);

    GameObject* area = GameObject::FindWithTag(HubTemplates::kHubAreaTag);
    ASSERT_NE(area, nullptr);
    auto* volume = area->GetComponent<BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->IsTrigger());
    const glm::vec3 aboveStart = hub.startPos->Position() + glm::vec3(0, 0.5f, 0);
    // A point inside the box is its own closest point, so equality means the start lies within the
    // hub area.
    EXPECT_EQ(volume->ClosestPoint(aboveStart), aboveStart) << "the vehicle starts inside the hub";

    ASSERT_NE(hub.bank, nullptr);
    EXPECT_EQ(hub.bank->cashInCart, &GameCells::Get().cashInCart);
    EXPECT_NE(hub.bank->cashStashPos, nullptr);
    EXPECT_GE(hub.bank->maxMultipleCount, 1);
    ASSERT_NE(hub.fuelDepot, nullptr);
    EXPECT_NE(hub.fuelDepot->GetComponent<FuelDepot>(), nullptr);
    ASSERT_NE(hub.gate, nullptr);
    EXPECT_NE(hub.gate->anim, nullptr);
    EXPECT_NE(hub.upgradePad, nullptr);
    EXPECT_NE(hub.vehicleShopPad, nullptr);
    EXPECT_NE(hub.weaponsShopPad, nullptr);

    ASSERT_GE(hub.tiles.size(), 2u);
    std::set<std::string> ids;
    for (Unlock_Tile* tile : hub.tiles) {
        ids.insert(tile->ID);
        EXPECT_GT(tile->originalValue, 0) << tile->ID;
        // Nothing has been paid in a fresh store, so the label shows the full price.
        EXPECT_EQ(tile->valueText->Text(), std::to_string(tile->originalValue));
        EXPECT_EQ(tile->cashCollected, &Bank()) << "hub tiles are paid from the bank";
        EXPECT_NE(PayZoneOf(*tile), nullptr) << tile->ID;
        EXPECT_FALSE(tile->unlockObject->ActiveSelf());
    }
    // A set drops duplicates, so two tiles with the same ID would make it smaller than the list.
    EXPECT_EQ(ids.size(), hub.tiles.size()) << "every tile saves under its own ID";
}

TEST_F(HubContent, DrivingOntoAPayZonePaysTheTileFromTheBankUntilTheVehicleLeaves) {
    HubParts hub = BuildHub(nullptr, GameCells::Get());
    Unlock_Tile* tile = hub.tiles.back();
    // One short of the price, so the tile cannot be bought out however fast it is paid.
    Bank().SetValue(tile->originalValue - 1);
    Frames();
    PayZoneOf(*tile)->OnTriggerEnter(*player);
    Seconds(1.0);
    EXPECT_LT(tile->value, tile->originalValue);
    PayZoneOf(*tile)->OnTriggerExit(*player);
    const int left = tile->value;
    Seconds(1.0);
    EXPECT_EQ(tile->value, left);
    // No money is lost or made: with a price of 100 the bank starts at 99, and after paying 40 it
    // holds 59 with 60 left to pay, and 59 + 40 is 99 again.
    EXPECT_EQ(Bank().Value() + (tile->originalValue - left), tile->originalValue - 1);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kCashInBank), Bank().Value());
}

TEST_F(HubContent, ParkingOnTheBankPadBanksTheStack) {
    DormantVehicle vehicle;
    HubParts hub = BuildHub(nullptr, GameCells::Get());
    vehicle.Stack(10);
    Frames();
    hub.bank->OnTriggerEnter(*player);
    // The stack is banked over time, not at the moment of entry.
    Seconds(3.0);
    EXPECT_EQ(vehicle.Stacked(), 0);
    EXPECT_EQ(Bank().Value(), 10);
}

TEST_F(HubContent, ASecondRunStartsWithTheSavedBankAndTheTilesRemainingPrice) {
    StoreTempFolder folder;
    // This test needs a store on disk, because the second run has to read it back from the file.
    KeyValueStore::OpenInstanceAt(folder.Path());
    HubParts first = BuildHub(nullptr, GameCells::Get());
    Unlock_Tile* tile = first.tiles.back();
    // A copy of the string: the tile itself is gone after the engine reset.
    const std::string id = tile->ID;
    Bank().SetValue(30);
    // The cell and the store are given the same 30, the state a run with a saved bank would be in.
    KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, 30);
    Frames();
    PayZoneOf(*tile)->OnTriggerEnter(*player);
    Seconds(1.2);
    PayZoneOf(*tile)->OnTriggerExit(*player);
    const int bankLeft = Bank().Value();
    const int priceLeft = tile->value;
    // Makes sure something was paid, or the comparison with the second run would prove nothing.
    ASSERT_LT(bankLeft, 30);
    // Brings the pending values into the file before it is opened again.
    KeyValueStore::Instance().CommitFrame();

    // The next run: a fresh engine and cells, the store reopened from the file.
    Engine::Reset();
    CellStores::ResetAll();
    GameCells::Get().Reload();
    KeyValueStore& store = KeyValueStore::OpenInstanceAt(folder.Path());
    EXPECT_EQ(store.GetInt(SaveKeys::kCashInBank), bankLeft);
    HubParts second = BuildHub(nullptr, GameCells::Get());
    Frames();
    Unlock_Tile* again = nullptr;
    // Matched by ID, the key the remaining price is saved under, rather than by position in the
    // list.
    for (Unlock_Tile* t : second.tiles)
        if (t->ID == id) again = t;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->value, priceLeft);
    EXPECT_FALSE(again->alreadyPurchased);
    // Lets go of the file before the temporary folder is destroyed at the end of the test.
    KeyValueStore::OpenInstanceInMemory();
}

TEST_F(HubContent, ABoughtTileStaysBoughtInTheNextRun) {
    HubParts first = BuildHub(nullptr, GameCells::Get());
    Unlock_Tile* tile = first.tiles.front();
    Bank().SetValue(tile->originalValue + 5);
    Frames();
    PayZoneOf(*tile)->OnTriggerEnter(*player);
    Seconds(8.0);
    ASSERT_TRUE(tile->alreadyPurchased);
    // The tile takes exactly its price and stops, leaving the extra 5.
    EXPECT_EQ(Bank().Value(), 5);

    // Only the objects are replaced here. The store stays open, and the new tile must take its
    // bought state from what was saved.
    Destroy(first.root);
    Frames();
    HubParts second = BuildHub(nullptr, GameCells::Get());
    Frames();
    EXPECT_TRUE(second.tiles.front()->alreadyPurchased);
    EXPECT_TRUE(second.tiles.front()->unlockObject->ActiveSelf());
    EXPECT_FALSE(second.tiles.front()->unlockCanvas->ActiveSelf());
}

TEST_F(HubContent, TheTemplateBuildsTheHub) {
    RegisterHubTemplate();
    GameObject* hub = Engine::Get().Templates().Instantiate(HubTemplates::kHub);
    ASSERT_NE(hub, nullptr);
    Frames();
    EXPECT_EQ(hub->GetComponentsInChildren<Unlock_Tile>().size(), HubTuning::kTiles.size());
}

}  // namespace
}  // namespace korvex::test
