#include <gmock/gmock.h>

#include <memory>

#include "EngineFixture.h"
#include "StandInVehicle.h"
#include "console/UAConsoleController.h"
#include "levels/LevelSection.h"

namespace korvex::test {
namespace {

/// One section at the origin with an active box of 40 x 30 metres half-sizes.
class SectionCulling : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vehicle = std::make_unique<StandInVehicle>();
        BuildScope build;
        GameObject* root = GameObject::Create("Section");
        container = GameObject::Create("Character Container", &root->transform);
        section = root->AddComponent<LevelSection>();
        section->characterContainer = container;
        section->xDistanceToProcess = 40.0f;
        section->yDistanceToProcess = 30.0f;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the vehicle was made after the engine and goes before it.
        vehicle.reset();
        EngineFixture::TearDown();
    }
    /// Long enough for at least one check whatever the random phase.
    void OneCheck() { Seconds(LevelSection::kDefaultTicCheck + 0.05); }

    std::unique_ptr<StandInVehicle> vehicle;
    GameObject* container = nullptr;
    LevelSection* section = nullptr;
};

TEST_F(SectionCulling, TheBoxEdgesCountAsFarAndHeightIsIgnored) {
    struct Case {
        glm::vec3 vehicle;
        bool near;
    };
    // Near means strictly inside both limits, so exactly 40 on x or 30 on z is already far. The
    // limit called yDistanceToProcess applies to z, and a height of 50 changes nothing.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{39.9f, 50, 29.9f}, true}, Case{{40, 0, 0}, false},
                   Case{{-40, 0, 0}, false}, Case{{0, 0, 30}, false}, Case{{0, 0, -29.9f}, true}}) {
        EXPECT_EQ(section->IsNear(c.vehicle), c.near) << c.vehicle.x << ", " << c.vehicle.z;
    }
}

TEST_F(SectionCulling, AFarVehicleSwitchesTheContainerOffAndANearOneBackOn) {
    vehicle->MoveTo({40.0f, 0.0f, 0.0f});
    OneCheck();
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_TRUE(section->cantSee);
    vehicle->MoveTo({10.0f, 0.0f, 5.0f});
    OneCheck();
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_FALSE(section->cantSee);
}

TEST_F(SectionCulling, ChecksComeOnlyOncePerInterval) {
    // Clears the random phase, so that the first check is due exactly one interval from here.
    section->timer = 0.0f;
    vehicle->MoveTo({100.0f, 0.0f, 0.0f});
    Seconds(LevelSection::kDefaultTicCheck - 0.05);
    EXPECT_TRUE(container->ActiveSelf()) << "no check before the interval has passed";
    Seconds(0.1);
    EXPECT_FALSE(container->ActiveSelf());
}

TEST_F(SectionCulling, ContainersKeepTheirStateWithoutAVehicleOrWithCullingSwitchedOff) {
    vehicle->MoveTo({100.0f, 0.0f, 0.0f});
    OneCheck();
    // The container must start switched off: the vehicle then moves to the origin, where a check
    // that still ran would switch it on.
    ASSERT_FALSE(container->ActiveSelf());

    auto* console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
    console->turnOffZombieCulling = true;
    vehicle->MoveTo({0.0f, 0.0f, 0.0f});
    OneCheck();
    EXPECT_FALSE(container->ActiveSelf());

    // No time passes between these two lines, so no check can see the near vehicle while culling
    // is on again.
    console->turnOffZombieCulling = false;
    vehicle.reset();
    OneCheck();
    EXPECT_FALSE(container->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
