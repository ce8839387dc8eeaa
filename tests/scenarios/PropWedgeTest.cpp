// The vehicle never wedges on a prop of the first world: driven into each one from several sides, it
// gets free within 3 s with the stick held away.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "cells/CellStores.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

class PropWedge : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Past the tutorial: its cash steps freeze the game clock when the cart fills, which it does
        // over the many drives here.
        LoadGameSceneOnMemorySave(true);
        // No interstitials: one freezes the game clock, and this test drives far longer than a player
        // waits between them.
        GameCells::Get().adsEnabled.SetValue(false);
        // Survivor stands are no props: driving into one opens the rescue choice, which stops the
        // vehicle until a button is tapped. Rescued at once, a stand the test drives into lets it go on.
        GameCells::Get().autoPickupSurvivors.SetValue(true);
        // Nor are boost pickups: a rare drop touched on the way opens its offer and stops the vehicle.
        for (int frame = 0; frame < 600 && !UAConsoleController::instance; ++frame) Frames(1);
        ASSERT_NE(UAConsoleController::instance, nullptr);
        UAConsoleController::instance->turnOffRVPickups = true;
        for (int frame = 0; frame < 600 && Props().empty(); ++frame) Frames(1);
        ASSERT_NE(KorvexController::instance, nullptr);
    }
    void TearDown() override {
        Input::Get().InjectAxes({0.0f, 0.0f});
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    /// Every solid prop of the loaded world: objects under a "Props" container with a solid box.
    static std::vector<GameObject*> Props() {
        std::vector<GameObject*> props;
        for (GameObject* object : Engine::Get().Objects()) {
            if (object->Name() != "Props") continue;
            for (Transform* child : object->transform.Children()) {
                GameObject& prop = child->gameObject();
                for (BoxCollider* box : prop.GetComponents<BoxCollider>())
                    if (!box->IsTrigger() && prop.ActiveInHierarchy()) {
                        props.push_back(&prop);
                        break;
                    }
            }
        }
        return props;
    }

    /// Puts the vehicle `distance` metres from `prop` along `outward`, facing it, at rest.
    static void PlaceFacing(GameObject& prop, const glm::vec3& outward, float distance) {
        KorvexController& vehicle = *KorvexController::instance;
        const glm::vec3 at = prop.transform.Position() + outward * distance;
        vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
        vehicle.transform().SetRotation(Transform::LookRotation(-outward, {0.0f, 1.0f, 0.0f}));
        if (auto* body = vehicle.gameObject().GetComponent<Rigidbody>()) {
            body->SetVelocity(glm::vec3(0.0f));
            body->SetAngularVelocity(glm::vec3(0.0f));
        }
    }

    static bool PartOfVehicle(const GameObject& object) {
        for (const Transform* up = &object.transform; up; up = up->Parent())
            if (up == &KorvexController::instance->transform()) return true;
        return false;
    }

    /// True when something solid other than the vehicle stands between `prop` and the start spot on
    /// that side (another prop, a wall) anywhere across the vehicle's width, or within a turn's room
    /// of the start spot: that side cannot be driven into, nor left the way the vehicle came (a lamp
    /// post or a wreck's corner met head-on stops it while the stick stays held into it).
    static bool SideBlocked(GameObject& prop, const glm::vec3& outward) {
        const glm::vec3 start = prop.transform.Position() + outward * kStartDistance + glm::vec3(0.0f, 0.5f, 0.0f);
        for (int ray = 0; ray < kTurnRoomRays; ++ray) {
            const float angle = glm::two_pi<float>() * static_cast<float>(ray) / kTurnRoomRays;
            Physics::Hit hit;
            if (Physics::Raycast(start, {std::sin(angle), 0.0f, std::cos(angle)}, kTurnRoom, hit) &&
                &hit.collider->gameObject() != &prop && !PartOfVehicle(hit.collider->gameObject()))
                return true;
        }
        const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), outward) * kVehicleHalfWidth;
        for (float side : {-1.0f, 0.0f, 1.0f}) {
            const glm::vec3 from = prop.transform.Position() + glm::vec3(0.0f, 0.5f, 0.0f) + across * side;
            Physics::Hit hit;
            for (glm::vec3 origin = from;;) {
                if (!Physics::Raycast(origin, outward, kStartDistance + 2.0f - glm::length(origin - from), hit)) break;
                GameObject& struck = hit.collider->gameObject();
                if (&struck != &prop && !PartOfVehicle(struck)) return true;
                origin = hit.point + outward * 0.05f;  // the prop's own far side, or the vehicle: look past it
            }
        }
        return false;
    }

    static constexpr float kStartDistance = 12.0f;  // metres from the prop's centre
    static constexpr float kVehicleHalfWidth = 0.9f;  // metres
    static constexpr float kTurnRoom = 4.0f;          // metres around the start spot the U-turn sweeps
    static constexpr int kTurnRoomRays = 16;

    static glm::vec3 VehicleAt() { return KorvexController::instance->transform().Position(); }
};

TEST_F(PropWedge, DrivenIntoAnyPropFromAnySideTheVehicleGetsFreeWithinThreeSecondsWithTheStickHeldAway) {
    const std::vector<GameObject*> props = Props();
    ASSERT_GT(props.size(), 20u);
    constexpr int kSides = 4;
    constexpr float kFreeDistance = 3.0f;  // metres from where the stick turned away
    int tried = 0;
    for (GameObject* prop : props) {
        for (int side = 0; side < kSides; ++side) {
            // Sides at 45 degrees to the prop's axes, where corners catch a vehicle most.
            const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(side));
            const glm::vec3 outward(std::sin(angle), 0.0f, std::cos(angle));
            if (SideBlocked(*prop, outward)) continue;
            ++tried;
            PlaceFacing(*prop, outward, kStartDistance);
            // A full tank each time: the test drives far longer than one tank lasts.
            KorvexController::instance->gasFillAmount = 1.0f;
            ASSERT_TRUE(PlayerTopDownDrivingController::instance && PlayerTopDownDrivingController::instance->canWalk)
                << "the vehicle cannot drive before " << prop->Name();
            Input::Get().InjectAxes({-outward.x, -outward.z});
            Seconds(1.5);  // into the prop and against it
            Input::Get().InjectAxes({outward.x, outward.z});
            const glm::vec3 pushedAt = VehicleAt();
            auto movedAway = [&] { return glm::length(glm::vec2(VehicleAt().x - pushedAt.x, VehicleAt().z - pushedAt.z)); };
            for (int frame = 0; frame < 180 && movedAway() <= kFreeDistance; ++frame) Frames(1);
            EXPECT_GT(movedAway(), kFreeDistance)
                << prop->Name() << " at " << prop->transform.Position().x << "," << prop->transform.Position().z
                << " from the side at " << glm::degrees(angle) << " degrees held the vehicle for 3 s";
        }
    }
    EXPECT_GT(tried, static_cast<int>(props.size()));  // most props are open on more than one side
}

}  // namespace
}  // namespace korvex::test
