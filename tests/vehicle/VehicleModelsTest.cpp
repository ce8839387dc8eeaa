// The authored vehicle models: what the vehicle controller needs of each, and each level bigger.
#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/vehicles/VehicleContent.h"
#include "content/vehicles/VehicleModelKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/PackedColor.h"
#include "vehicle/Animator.h"
#include "platform/render/TrailRenderer.h"
#include "vehicle/MoneyInStack.h"

namespace korvex::test {
namespace {

// Instantiates models straight from the template registry, without a vehicle controller, so a
// failure points at the authored model. Cells are reset before and after each test, which keeps
// values from leaking between tests.
class VehicleModels : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        RegisterVehicleTemplates();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    /// Volume of the model's reference box in the world, its own scale applied.
    static float BoxVolume(GameObject& model) {
        // One axis of the scale is applied to all three sides, so this holds for evenly scaled
        // models: a 1 x 1 x 2 box at scale 2 gives 2 x 2 x 4 = 16. The local scale equals the
        // world scale as long as the model has no parent.
        const glm::vec3 size = model.GetComponent<BoxCollider>()->Size() * model.transform.LocalScale().x;
        return size.x * size.y * size.z;
    }
};

TEST_F(VehicleModels, EveryModelHasTheNamedPartsABodyBoxAndAnAnimationStateMachine) {
    const std::pair<const char*, const std::array<int, VehicleTuning::kCapacityLevels>&> types[] = {
        {VehicleNames::kCar, VehicleTuning::kCarStacks},
        {VehicleNames::kMotorbike, VehicleTuning::kMotorbikeStacks},
        {VehicleNames::kFlying, VehicleTuning::kFlyingStacks}};
    for (const auto& [type, stacks] : types)
        for (int level = 0; level < VehicleTuning::kCapacityLevels; ++level) {
            SCOPED_TRACE(VehicleModelPath(type, level));
            GameObject* model = Engine::Get().Templates().Instantiate(VehicleModelPath(type, level));
            ASSERT_NE(model, nullptr);
            for (const char* part : {"Saw Pos", "Gun Pos", "RL Pos", "Money Stacks", "Low Fuel Trail Pos", "Survivor Pos"})
                EXPECT_NE(model->transform.Find(part), nullptr) << part;
            const BoxCollider* box = model->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->InWorld()) << "the reference box must not collide";
            EXPECT_NE(model->GetComponent<Animator>(), nullptr);
            // "Money Stacks" is itself the first anchor, so a model with two stacks has one child
            // there.
            EXPECT_EQ(model->transform.Find("Money Stacks")->ChildCount(), stacks[level] - 1);
        }
}

TEST_F(VehicleModels, EachCapacityLevelIsBiggerThanTheLast) {
    for (const char* type : {VehicleNames::kCar, VehicleNames::kMotorbike, VehicleNames::kFlying}) {
        // Starts again for each type, so a motorbike is never compared with a car. Starting at
        // zero also makes level 0 prove that its box has a volume.
        float previous = 0.0f;
        for (int level = 0; level < VehicleTuning::kCapacityLevels; ++level) {
            GameObject* model = Engine::Get().Templates().Instantiate(VehicleModelPath(type, level));
            const float volume = BoxVolume(*model);
            EXPECT_GT(volume, previous) << VehicleModelPath(type, level);
            previous = volume;
        }
    }
}

TEST_F(VehicleModels, EveryPartOfEveryModelIsDrawnWithTheBrightOutline) {
    // Props are outlined in black; the vehicle alone in bright, so it stands out of any crowd.
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // Looking 20 degrees down from 14 units back, the view drops about 5.1 by the origin, so it
    // passes roughly 0.9 above the ground there and the model is in sight.
    eye->transform.SetPosition({0, 6, -14});
    eye->transform.SetEulerAngles({20, 0, 0});
    eye->AddComponent<Camera>();
    for (const char* type : {VehicleNames::kCar, VehicleNames::kMotorbike, VehicleNames::kFlying})
        for (int level = 0; level < VehicleTuning::kCapacityLevels; ++level) {
            SCOPED_TRACE(VehicleModelPath(type, level));
            GameObject* model = Engine::Get().Templates().Instantiate(VehicleModelPath(type, level));
            ASSERT_NE(model, nullptr);
            // The instance list is filled by drawing, so a frame must run before it is read.
            Frames(1);
            const Renderer& frame = Graphics::Get().GetRenderer();
            // Without this check an empty list would let the loop below pass without testing
            // anything.
            ASSERT_GE(frame.Instances().size(), 2u) << "body and details at least";
            for (const InstanceData& instance : frame.Instances())
                EXPECT_EQ(instance.outlineColor, PackColor(VehicleColors::kOutline));
            // The model must be gone before the next one is drawn, or its instances would be
            // counted under the wrong trace. The frame after it lets the destruction take effect.
            Destroy(model);
            Frames(1);
        }
}

TEST_F(VehicleModels, TheStackedBillRemembersItsOwnMaterialAndStartsWithoutATrail) {
    GameObject* bill = Engine::Get().Templates().Instantiate(VehicleTemplates::kStackedBill);
    ASSERT_NE(bill, nullptr);
    const MoneyInStack* stacked = bill->GetComponent<MoneyInStack>();
    ASSERT_NE(stacked, nullptr);
    EXPECT_NE(stacked->ownMaterial, nullptr);
    // Compares pointers: a fresh bill wears the very material it remembers, which is what it is
    // put back to when flashing stops.
    EXPECT_EQ(stacked->CurrentMaterial(), stacked->ownMaterial);
    ASSERT_NE(stacked->trail, nullptr);
    EXPECT_FALSE(stacked->trail->Enabled());
}

}  // namespace
}  // namespace korvex::test
