/*
 * Calls OnTriggerEnter on a WeaponsShop directly with a collider and counts which of three events
 * comes back. SetUp wires the shop to the shared GameCells and adds one counting listener per
 * event, so the tests read counters rather than the shop's own state. The fixture's vehicle,
 * tagged Player, supplies the collider that should be let in.
 */
#include <gtest/gtest.h>

#include "economy/ShopTestSupport.h"
#include "economy/WeaponsShop.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace korvex::test {
namespace {

class WeaponsShopVolume : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GameCells& cells = GameCells::Get();
        BuildScope build;
        GameObject* pad = GameObject::Create("Pad");
        park = GameObject::Create("Park Pos", &pad->transform);
        shop = pad->AddComponent<WeaponsShop>();
        shop->upgradePlayerPos = &park->transform;
        shop->openPanelEvent = &cells.openPanelEvent;
        shop->openFakePanelEvent = &cells.openFakePanelEvent;
        shop->stashCashFirst = &cells.stashCashFirst;
        shop->fakeUIEnabled = &cells.fakeUIEnabled;
        cells.openPanelEvent.OnInvoked.Add(&watcher, "open", [this] { ++opened; });
        cells.openFakePanelEvent.OnInvoked.Add(&watcher, "fake", [this] { ++fakeOpened; });
        cells.stashCashFirst.OnInvoked.Add(&watcher, "bank", [this] { ++bankFirst; });
        vehicle->object->SetTag("Player");
        body = vehicle->object->AddComponent<BoxCollider>();
    }

    WeaponsShop* shop = nullptr;
    GameObject* park = nullptr;
    BoxCollider* body = nullptr;
    Object watcher{"watcher"};
    int opened = 0, fakeOpened = 0, bankFirst = 0;
};

TEST_F(WeaponsShopVolume, OneBillOnTheStackOpensNothingAndAsksToBankFirst) {
    vehicle->Stack(1);
    shop->OnTriggerEnter(*body);
    EXPECT_EQ(bankFirst, 1);
    // The counters only go up, so a zero sum shows that neither panel opened.
    EXPECT_EQ(opened + fakeOpened, 0);
}

TEST_F(WeaponsShopVolume, AnEmptyStackOpensThePanelOrTheFakeOneWhileTheConsoleAsks) {
    shop->OnTriggerEnter(*body);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bankFirst, 0);
    // The cell is switched between two entries on the same shop. Opened staying at 1 shows that
    // the second entry raised the fake panel's event instead of the real one.
    GameCells::Get().fakeUIEnabled.SetValue(true);
    shop->OnTriggerEnter(*body);
    EXPECT_EQ(fakeOpened, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(WeaponsShopVolume, OnlyThePlayerOpensTheShop) {
    GameObject* other = GameObject::Create("Zombie");
    other->SetTag("Zombie");
    shop->OnTriggerEnter(*other->AddComponent<BoxCollider>());
    EXPECT_EQ(opened + bankFirst, 0);
}

}  // namespace
}  // namespace korvex::test
