#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

/// The real game scene past the tutorial; the vehicle carries a full first stack home to the bank.
class BankInPlay : public GameSceneInPlay {
protected:
    void SetUp() override {
        GameSceneInPlay::SetUp();
        GameCells::Get().triggerUITransition.Invoke();
        Seconds(2.0);
    }
    static void PutVehicleAt(const glm::vec3& at) {
        KorvexController& vehicle = *KorvexController::instance;
        vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
    }
};

// Half on the pad's side edge; a vehicle there rocks over the edge now and then, out of the pad's
// volume for a moment each time.
TEST_F(BankInPlay, EightyBillsFromThePadsEdgeBankWithinTwelveSecondsEvenIfTheVehicleRocksOffTheEdge) {
    struct Case {
        const char* name;
        float outSeconds;  // of every second, off the pad
    };
    bool first = true;
    for (const Case& c : {Case{"parked still", 0.0f}, Case{"rocking off the edge", 0.3f}}) {
        SCOPED_TRACE(c.name);
        if (!first) SetUp();
        first = false;
        KorvexController& vehicle = *KorvexController::instance;
        for (int i = 0; i < 80; ++i) vehicle.AddCashToStack();
        ASSERT_EQ(vehicle.StackedCashCount(), 80);
        GameObject* pad = GameObject::Find("Bank Stash Pad");
        const BoxCollider* volume = pad->GetComponent<BoxCollider>();
        const float edge = pad->transform.Position().x + 0.5f * volume->Size().x;
        const glm::vec3 onEdge{edge, 0.0f, pad->transform.Position().z};
        const glm::vec3 offEdge = onEdge + glm::vec3(6.0f, 0.0f, 0.0f);
        const int banked = GameCells::Get().cashInBank.Value();
        for (int second = 0; second < 12; ++second) {
            PutVehicleAt(onEdge);
            Seconds(1.0 - c.outSeconds);
            if (c.outSeconds <= 0.0f) continue;
            PutVehicleAt(offEdge);
            Seconds(c.outSeconds);
        }
        EXPECT_EQ(vehicle.StackedCashCount(), 0);
        PutVehicleAt(onEdge);
        Seconds(1.0);  // the last bills in flight land
        EXPECT_EQ(GameCells::Get().cashInBank.Value() - banked, 80);
    }
}

}  // namespace
}  // namespace korvex::test
