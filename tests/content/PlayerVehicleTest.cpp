#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/PlayerVehicle.h"
#include "content/vehicles/SawRackContent.h"
#include "vehicle/KorvexControllerTestSupport.h"

namespace korvex::test {
namespace {

/// The player's vehicle as the game scene builds it.
class PlayerVehicle : public KorvexControllerFixture {
protected:
    void SetUp() override {
        KorvexControllerFixture::SetUp();
        RegisterSawRackTemplate();
        player = BuildPlayerVehicle(cells);
        // The saws' detector rewrites the grinding cell each step from what it touches; the tests set it.
        GameObject::Find("Vehicle Front")->SetActive(false);
        Frames(1);
        shakenBody = player->transform.Find("Vehicle Body");
        ASSERT_NE(shakenBody, nullptr);
    }
    /// How far the body strays from where it rests over `frames` frames.
    float LargestShake(int frames) {
        float moved = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            moved = std::max(moved, glm::length(shakenBody->LocalPosition()));
        }
        return moved;
    }

    GameObject* player = nullptr;
    Transform* shakenBody = nullptr;
};

TEST_F(PlayerVehicle, GrindingAToughZombieShakesTheBodyAndEndingItPutsTheBodyBack) {
    EXPECT_EQ(LargestShake(10), 0.0f) << "no shake before grinding";
    cells.hittingToughZombie.SetValue(true);
    EXPECT_GT(LargestShake(20), 0.01f);
    cells.hittingToughZombie.SetValue(false);
    EXPECT_EQ(LargestShake(10), 0.0f);
}

TEST_F(PlayerVehicle, TheModelRidesInsideTheShakenBodyWhileTheAimPointsStayOnTheRoot) {
    KorvexController* controller = player->GetComponent<KorvexController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->vehicleContainer, nullptr);
    EXPECT_EQ(controller->vehicleContainer->Parent(), shakenBody);
    ASSERT_NE(controller->gasTargetPos, nullptr);
    EXPECT_EQ(controller->gasTargetPos->Parent(), &player->transform)
        << "fuel cans aim at a point that does not shake";
}

}  // namespace
}  // namespace korvex::test
