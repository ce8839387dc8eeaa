// The game's player vehicle carries its saw rack and the front volume that hurts zombies on the
// model's "Saw Pos", wherever it drives and whatever model it is rebuilt with.
#include <vector>

#include "KorvexControllerTestSupport.h"
#include "content/scenes/PlayerVehicle.h"
#include "content/vehicles/SawTuning.h"

namespace korvex::test {
namespace {

class SawsOnVehicle : public KorvexControllerFixture {
protected:
    void BuildPlayer() {
        player = BuildPlayerVehicle(cells);
        player->GetComponent<Rigidbody>()->SetUseGravity(false);
        controller = player->GetComponent<KorvexController>();
        rack = GameObject::Find("Saw Rack");
        front = GameObject::Find("Vehicle Front");
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(rack, nullptr);
        ASSERT_NE(front, nullptr);
    }

    /// World positions of the blades shown now.
    std::vector<glm::vec3> ShownBlades() const {
        std::vector<glm::vec3> blades;
        CollectBlades(rack->transform, blades);
        return blades;
    }
    static void CollectBlades(Transform& part, std::vector<glm::vec3>& into) {
        if (!part.gameObject().ActiveSelf()) return;
        if (part.gameObject().Name() == "Blade") into.push_back(part.Position());
        for (Transform* child : part.Children()) CollectBlades(*child, into);
    }

    /// The rack sits on the model's "Saw Pos"; every shown blade is ahead of the vehicle and inside
    /// the front volume, which is centred on the leading blade.
    void ExpectSawsOnTheNose(const char* when) {
        SCOPED_TRACE(when);
        GameObject* model = controller->currentVehicleInstance.Get();
        ASSERT_NE(model, nullptr);
        const glm::vec3 sawPos = model->transform.Find("Saw Pos")->Position();
        EXPECT_LT(glm::distance(rack->transform.Position(), sawPos), 1e-3f);
        const std::vector<glm::vec3> blades = ShownBlades();
        ASSERT_FALSE(blades.empty());
        const glm::vec3 forward = player->transform.Forward();
        glm::vec3 leading = blades.front();
        for (const glm::vec3& blade : blades) {
            EXPECT_GT(glm::dot(blade - player->transform.Position(), forward), 1.0f) << "a blade behind the nose";
            EXPECT_LT(glm::distance(blade, front->transform.Position()), kFrontReach) << "a blade outside the front";
            if (glm::dot(blade - leading, forward) > 0.0f) leading = blade;
        }
        EXPECT_LT(glm::distance(front->transform.Position(), leading), 0.1f);
    }

    static constexpr float kFrontReach = 1.7f;  // the front volume's radius
    GameObject* player = nullptr;
    GameObject* rack = nullptr;
    GameObject* front = nullptr;
};

TEST_F(SawsOnVehicle, TheRackAndTheFrontRideTheNoseThroughDrivingUpgradesAndVehicleChanges) {
    BuildPlayer();
    Frames(2);
    ExpectSawsOnTheNose("at the start");

    Stick({0.6f, 0.8f});
    Seconds(3.0);
    Stick({0.0f, 0.0f});
    Frames(2);
    ASSERT_GT(glm::length(player->transform.Position()), 5.0f) << "the vehicle never left the start";
    ExpectSawsOnTheNose("after driving away and turning");

    cells.korvexCapacityLevel.SetValue(4);
    controller->SetNewCapacityLevel();
    cells.currentLevelSawUpgradeQuantity.SetValue(SawTuning::kQuantityLevels - 1);
    Frames(2);
    ExpectSawsOnTheNose("on the biggest car with every saw");

    controller->EquipFlyingCar();
    Seconds(1.0);
    ExpectSawsOnTheNose("on the hovering flying car");

    controller->EquipBike();
    Frames(2);
    ExpectSawsOnTheNose("on the motorbike");
}

}  // namespace
}  // namespace korvex::test
