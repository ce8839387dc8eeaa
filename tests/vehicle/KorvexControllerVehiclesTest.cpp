// Vehicle types, capacity levels, the model's mounts and body collider, weapons, bad saves.
#include "KorvexControllerTestSupport.h"
#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/CheckVehicleTypeOnAwake.h"
#include "vehicle/FlyingHover.h"
#include "vehicle/FuelMeterSize.h"
#include "vehicle/UpdateMaterialBasedOnSpeed.h"

namespace korvex::test {
namespace {

using VehicleType = KorvexController::VehicleType;

// Type and levels are read while the vehicle is built, so a test writes its saved keys before
// calling BuildVehicle. Near gives the distance between two points, because positions that pass
// through several transforms match only within a tolerance.
class Vehicles : public KorvexControllerFixture {
protected:
    float Near(const glm::vec3& a, const glm::vec3& b) const { return glm::distance(a, b); }
};

// With nothing saved, the equipped type falls back to the car and both levels to zero. The stack
// limit of 40 is the base for the other tests here, which expect 44 at level one and 52 at level
// three, four bills more per level.
TEST_F(Vehicles, AFreshInstallBuildsTheCarAtLevelZero) {
    BuildVehicle();
    EXPECT_EQ(controller->currentVehicleType, VehicleType::Car);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Name(), "Car 0");
    EXPECT_EQ(Model()->transform.Parent(), controller->vehicleContainer);
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), 0);
    EXPECT_EQ(cells.currentLevelSpeedUpgrade.Value(), 0);
    EXPECT_EQ(controller->stackMaxAmount, 40);
    EXPECT_FLOAT_EQ(controller->currentCollectRadius, VehicleTuning::kMoneyVacuumRadius[0]);
    EXPECT_FLOAT_EQ(vacuumSphere->Radius(), VehicleTuning::kMoneyVacuumRadius[0]);
    EXPECT_FALSE(gun->ActiveSelf());
    EXPECT_FALSE(rocketLauncher->ActiveSelf());
}

// Levels are saved under the type's name followed by the key, and they index the authored lists
// from zero, so level 3 picks the fourth model, radius, seat and animation set. The stack limit
// follows as 40 + 3 x 4 = 52.
TEST_F(Vehicles, CapacityLevelThreeUsesTheFourthModelRadiusAndDriverPose) {
    Store().SetInt("Car CapacityLevel", 3);
    Store().SetInt("Car CarSpeedLevel", 2);
    BuildVehicle();
    EXPECT_EQ(Model()->Name(), "Car 3");
    EXPECT_EQ(controller->stackMaxAmount, 52);
    EXPECT_EQ(cells.currentLevelSpeedUpgrade.Value(), 2);
    EXPECT_FLOAT_EQ(controller->currentCollectRadius, VehicleTuning::kMoneyVacuumRadius[3]);
    const Transform& seat = *controller->carVehicleProgression.stickmanPos[3];
    EXPECT_LT(Near(controller->stickMan->transform.Position(), seat.Position()), 1e-4f);
    EXPECT_EQ(controller->stickmanAnim->animationSet, controller->carVehicleProgression.animatorOverrides[3]);
}

// The controller finds its mounts by child name on the model, so a model that renames one of these
// children breaks whatever rides on it. Weapons, saws and trail are compared by position, while
// the survivor spot and the stack container must be the model's own transforms.
TEST_F(Vehicles, TheModelCarriesTheMountsTheDriverAnimationAndTheTrail) {
    BuildVehicle();
    GameObject& model = *Model();
    EXPECT_LT(Near(saws->transform.Position(), model.transform.Find("Saw Pos")->Position()), 1e-4f);
    EXPECT_LT(Near(gun->transform.Position(), model.transform.Find("Gun Pos")->Position()), 1e-4f);
    const Transform& rl = *model.transform.Find("RL Pos");
    EXPECT_LT(Near(rocketLauncher->transform.Position(), rl.Position()), 1e-4f);
    EXPECT_LT(Near(controller->lowFuelTrail->transform.Position(), model.transform.Find("Low Fuel Trail Pos")->Position()), 1e-4f);
    EXPECT_EQ(controller->survivorPos, model.transform.Find("Survivor Pos"));
    EXPECT_EQ(driving->vehicleAnimator.Get(), model.GetComponent<Animator>());
    EXPECT_EQ(controller->moneyStacksContainer, model.transform.Find("Money Stacks"));
}

TEST_F(Vehicles, EachTypeKeepsItsOwnLevels) {
    Store().SetInt("Car CapacityLevel", 2);
    Store().SetInt("Motorbike CapacityLevel", 1);
    Store().SetInt("Motorbike CarSpeedLevel", 4);
    BuildVehicle();
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), 2);
    // Equipping must load the motorbike's own numbers, capacity 1 and speed 4, in place of the
    // car's. The limit of 44 bills is 40 + 1 x 4.
    controller->EquipBike();
    EXPECT_TRUE(Log::Contains("Equipped Bike"));
    EXPECT_EQ(controller->currentVehicleType, VehicleType::Motorbike);
    EXPECT_EQ(Model()->Name(), "Motorbike 1");
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), 1);
    EXPECT_EQ(cells.currentLevelSpeedUpgrade.Value(), 4);
    EXPECT_EQ(controller->stackMaxAmount, 44);
    // Going back to the car finds its level 2 again, so equipping the motorbike did not write its
    // level over the car's.
    controller->EquipCar();
    EXPECT_EQ(Model()->Name(), "Car 2");
    EXPECT_FALSE(Store().HasKey(SaveKeys::kVehicleEquipped));  // the shop saves the choice, not the equip
}

TEST_F(Vehicles, TheFlyingCarSwitchesItsHoverOnAndTheOthersOff) {
    BuildVehicle();
    controller->EquipFlyingCar();
    EXPECT_TRUE(Log::Contains("Equipped Flying Car"));
    EXPECT_TRUE(controller->flyingCarAnimator->Enabled());
    EXPECT_TRUE(controller->flyingCarAnimator->GetBool("Flying"));
    // The hover lifts the container over time, so half a second passes before the height is
    // measured.
    Seconds(0.5);
    EXPECT_GT(controller->vehicleContainer->LocalPosition().y, 0.3f);
    controller->EquipCar();
    EXPECT_FALSE(controller->flyingCarAnimator->Enabled());
    EXPECT_FALSE(controller->flyingCarAnimator->GetBool("Flying"));
    // The height is read one frame after the change of type. The container must be back at exactly
    // zero, or the car would keep floating at the height the hover had reached.
    Frames(1);
    EXPECT_FLOAT_EQ(controller->vehicleContainer->LocalPosition().y, 0.0f);
}

TEST_F(Vehicles, SavingANewCapacityLevelWritesItUnderTheTypeAndRebuilds) {
    Store().SetString(SaveKeys::kVehicleEquipped, "Motorbike");
    BuildVehicle();
    // The cell has to hold the new level before SetNewCapacityLevel runs, since that call saves
    // the cell's value under the equipped type and then rebuilds the model from it.
    cells.korvexCapacityLevel.SetValue(2);
    controller->SetNewCapacityLevel();
    EXPECT_EQ(Store().GetInt("Motorbike CapacityLevel"), 2);
    EXPECT_FALSE(Store().HasKey("Car CapacityLevel"));
    EXPECT_EQ(Model()->Name(), "Motorbike 2");
}

TEST_F(Vehicles, WritingTheTypeReloadsItsSavedLevel) {
    Store().SetInt("Flying CapacityLevel", 3);
    BuildVehicle();
    // Setting the type does more than store it: the capacity cell, filled from the car's missing
    // key during the build, is loaded again with the flying type's saved 3, and the model is
    // rebuilt to match.
    controller->SetCurrentVehicleType(VehicleType::Flying);
    EXPECT_EQ(controller->CurrentVehicleType(), VehicleType::Flying);
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), 3);
    EXPECT_EQ(Model()->Name(), "Flying 3");
}

// A null saved name means that no key is written at all, which differs from a key holding an
// unknown name: only the latter is expected to log.
struct EquippedCase {
    const char* saved;
    VehicleType type;
    int logLines;
};

class SavedVehicle : public Vehicles, public testing::WithParamInterface<EquippedCase> {};

TEST_P(SavedVehicle, SelectsItsTypeAndAnythingElseIsTheCar) {
    const EquippedCase& c = GetParam();
    if (c.saved) Store().SetString(SaveKeys::kVehicleEquipped, c.saved);
    BuildVehicle();
    EXPECT_EQ(controller->currentVehicleType, c.type);
    // Names are matched exactly, so "flying" in lower case counts as unknown, selects the car and
    // logs one line. A missing key also gives the car, but silently, because that is the normal
    // state of a new player.
    EXPECT_EQ(Log::Count("is not Car, Motorbike or Flying"), c.logLines);
    ASSERT_NE(Model(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedVehicle,
                         testing::Values(EquippedCase{"Flying", VehicleType::Flying, 0},
                                         EquippedCase{"Motorbike", VehicleType::Motorbike, 0},
                                         EquippedCase{"Car", VehicleType::Car, 0}, EquippedCase{nullptr, VehicleType::Car, 0},
                                         EquippedCase{"flying", VehicleType::Car, 1},
                                         EquippedCase{"Hovercraft", VehicleType::Car, 1}));

// The first two numbers are what the save holds, the next two what the cells must hold after
// loading, and the last how many log lines the clamping leaves.
struct AbsurdLevelCase {
    int savedCapacity;
    int savedSpeed;
    int capacity;
    int speed;
    int logLines;
};

class AbsurdSave : public Vehicles, public testing::WithParamInterface<AbsurdLevelCase> {};

TEST_P(AbsurdSave, IsClampedToTheAuthoredListsWithOneLogLineEachAndStaysPlayable) {
    const AbsurdLevelCase& c = GetParam();
    Store().SetInt("Car CapacityLevel", c.savedCapacity);
    Store().SetInt("Car CarSpeedLevel", c.savedSpeed);
    BuildVehicle();
    EXPECT_EQ(cells.korvexCapacityLevel.Value(), c.capacity);
    EXPECT_EQ(cells.currentLevelSpeedUpgrade.Value(), c.speed);
    EXPECT_EQ(Model()->Name(), "Car " + std::to_string(c.capacity));
    EXPECT_EQ(Log::Count("KorvexController Car"), c.logLines);
    // Clamped numbers alone do not prove a usable vehicle, so the test also stacks three bills and
    // drives for half a second. Both would fail if a level still pointed outside its list.
    AddBills(3);
    Stick({0.0f, 1.0f});
    Seconds(0.5);
    EXPECT_EQ(controller->StackedCashCount(), 3);
    EXPECT_GT(glm::length(body->Velocity()), 1.0f);
}

// Capacity is held within 0 to 4 and speed within 0 to 20. Each value out of range logs once, so
// {99, -5} becomes 4 and 0 with two lines, while {4, 7} is already valid and logs nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AbsurdSave,
                         testing::Values(AbsurdLevelCase{99, 0, 4, 0, 1}, AbsurdLevelCase{-3, 0, 0, 0, 1},
                                         AbsurdLevelCase{2, 99, 2, 20, 1}, AbsurdLevelCase{99, -5, 4, 0, 2},
                                         AbsurdLevelCase{4, 7, 4, 7, 0}));

// Speed levels are bought without end; the paints run out, the speed bonus does not.
TEST_F(Vehicles, ASpeedLevelBeyondThePaintsKeepsItsSpeedBonusAndWearsTheLastPaint) {
    const int paints = static_cast<int>(VehicleTuning::kSpeedLevelPaint.size());
    // Four past the number of paints is beyond the last paint index, yet it must stay within the
    // saved speed range, which ends at 20 in the cases above, or loading would lower it.
    const int level = paints + 4;
    Store().SetInt("Car CarSpeedLevel", level);
    BuildVehicle();
    Frames(1);
    EXPECT_EQ(cells.currentLevelSpeedUpgrade.Value(), level);
    // The bonus is computed from the full level, not from the paint index, which stops at the last
    // entry. Only the paint lookup is clamped, and it leaves a single log line.
    EXPECT_FLOAT_EQ(driving->targetSpeed, controller->driveSpeed + controller->boostPerSpeedLevel * level);
    const auto* paint = Model()->GetComponentInChildren<UpdateMaterialBasedOnSpeed>();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->renderer->SharedMaterial(), controller->matsForSpeedChange.back());
    EXPECT_EQ(Log::Count("matsForSpeedChange"), 1);
}

// The unlock flags are strings and only "True" with a capital counts, so the gun saved as "true"
// stays hidden while the rocket launcher shows.
TEST_F(Vehicles, OnlyTheExactTrueMountsTheGunAndTheRocketLauncher) {
    Store().SetString(SaveKeys::kUnlockedGun, "true");
    Store().SetString(SaveKeys::kUnlockedRocketLauncher, "True");
    BuildVehicle();
    EXPECT_FALSE(gun->ActiveSelf());
    EXPECT_TRUE(rocketLauncher->ActiveSelf());
    Store().SetString(SaveKeys::kUnlockedGun, "True");
    // SetGun reads the saved flag again, so a gun unlocked during play can be mounted without
    // rebuilding the vehicle.
    controller->SetGun();
    EXPECT_TRUE(gun->ActiveSelf());
}

TEST_F(Vehicles, AMissingModelIsLoggedAndLeavesNothingToStackOn) {
    BuildVehicle();
    // The template path is put together from the type and the model name, here
    // "Vehicles/Car/Nowhere", for which nothing is registered. With no model there is no stack
    // container either, so both bills are turned away and the count stays at zero.
    controller->currentVehicle.vehiclePrefabName = {"Nowhere"};
    controller->SetCapacityLevel();
    EXPECT_TRUE(Log::Contains("Template not found: \"Vehicles/Car/Nowhere\""));
    AddBills(2);
    EXPECT_EQ(controller->StackedCashCount(), 0);
    EXPECT_EQ(Log::Count("has no \"Money Stacks\""), 1);
}

// ---- The body collider

class BodyCollider : public Vehicles {
protected:
    /// A one-level type whose model is turned by `heading` degrees, scaled by `scale`, at `position`.
    void UseTestModel(float heading, float scale, const glm::vec3& position) {
        // The factory runs later, when SetCapacityLevel instantiates the template, so it captures
        // its arguments by value. By reference they would be gone if the template were used after
        // this method returned.
        Engine::Get().Templates().Register("Vehicles/Test/Turned", [=](Transform* parent) {
            GameObject* model = GameObject::Create("Turned", parent);
            model->transform.SetLocalPosition(position);
            model->transform.SetLocalEulerAngles({0.0f, heading, 0.0f});
            model->transform.SetLocalScale(glm::vec3(scale));
            auto* box = model->AddComponent<BoxCollider>();
            box->SetSize({1.0f, 2.0f, 3.0f});
            box->SetCenter({0.5f, 1.0f, 0.75f});
            // The box only gives the measurements for the vehicle's own collider. It is disabled,
            // so the fit has to work from a collider that is switched off.
            box->SetEnabled(false);
            GameObject::Create("Money Stacks", &model->transform);
            return model;
        });
        // The type name and the single model name form the path registered above. One model means
        // that level zero is the only valid level.
        controller->currentVehicle = {"Test", {"Turned"}, {}, {}};
        controller->SetCapacityLevel();
    }
};

// The box size (1, 2, 3) doubles to (2, 4, 6). Its centre (0.5, 1, 0.75) doubles to (1, 2, 1.5),
// and adding the model's offset (0, 0.25, 0.5) gives (1, 2.25, 2).
TEST_F(BodyCollider, FitsTheModelsBoxScaledAndOffset) {
    BuildVehicle();
    UseTestModel(0.0f, 2.0f, {0.0f, 0.25f, 0.5f});
    EXPECT_EQ(controller->coll->Size(), glm::vec3(2.0f, 4.0f, 6.0f));
    EXPECT_LT(Near(controller->coll->Center(), {1.0f, 2.25f, 2.0f}), 1e-4f);
}

TEST_F(BodyCollider, AModelTurnedRoundGetsItsCentreMirroredInZ) {
    BuildVehicle();
    UseTestModel(180.0f, 2.0f, {0.0f, 0.25f, 0.5f});
    EXPECT_LT(Near(controller->coll->Center(), {1.0f, 2.25f, -1.0f}), 1e-4f);
}

TEST_F(BodyCollider, TheSizeIsDividedByTheVehiclesOwnScale) {
    BuildVehicle();
    // A collider's size is multiplied by its object's scale, so the fit divides by that scale
    // first: (1, 2, 3) over (2, 1, 0.5) is (0.5, 2, 6). The scale must be set before the model is
    // built, because the fit happens then.
    vehicle->transform.SetLocalScale({2.0f, 1.0f, 0.5f});
    UseTestModel(0.0f, 1.0f, glm::vec3(0.0f));
    EXPECT_LT(Near(controller->coll->Size(), {0.5f, 2.0f, 6.0f}), 1e-4f);
}

// ---- Price lists per type and the fuel gauge

TEST_F(Vehicles, TheUpgradeButtonGetsThePricesAndKeyOfTheEquippedType) {
    Store().SetString(SaveKeys::kVehicleEquipped, "Motorbike");
    BuildVehicle();
    EventJournal raised;
    std::vector<int> given;
    auto* check = GameObject::Create("Check")->AddComponent<CheckVehicleTypeOnAwake>();
    check->pricesCar = {10};
    check->pricesBike = {20, 30};
    check->pricesFlying = {40};
    check->eventOnAwakeIfBike.Add(&raised, [&raised] { raised.raised.push_back("bike"); });
    check->eventOnAwakeIfCar.Add(&raised, [&raised] { raised.raised.push_back("car"); });
    check->upgradeButton.Add(&raised, [&given](const std::vector<int>& prices) { given = prices; });
    // The price lists and listeners are filled in after the component was added, so the object is
    // switched off and on to make it check again with them in place. The journal must then hold
    // "bike" once and nothing for the car.
    check->gameObject().SetActive(false);
    check->gameObject().SetActive(true);
    EXPECT_EQ(raised.raised, (std::vector<std::string>{"bike"}));
    EXPECT_EQ(given, (std::vector<int>{20, 30}));
    // CheckEquipped goes by the type it is given, not by the saved one, which is still the
    // motorbike.
    check->CheckEquipped(VehicleType::Car);
    EXPECT_EQ(given, (std::vector<int>{10}));
}

struct GaugeCase {
    int level;
    int total;
    float scaleY;
    int logLines;
};

class FuelGauge : public Vehicles, public testing::WithParamInterface<GaugeCase> {};

TEST_P(FuelGauge, GrowsWithTheFuelLevelAndAZeroCountIsGuarded) {
    const GaugeCase& c = GetParam();
    // The level is set before the gauge exists, and one frame then lets the component apply it.
    cells.fuelAmountLevel.SetValue(c.level);
    GameObject* gauge = GameObject::Create("Gauge");
    gauge->transform.SetLocalScale({3.0f, 1.0f, 5.0f});
    auto* size = gauge->AddComponent<FuelMeterSize>();
    size->minScaleY = 0.5f;
    size->maxScaleY = 1.5f;
    size->totalUpgradeCount = c.total;
    size->fuelCapacityLevel = &cells.fuelAmountLevel;
    Frames(1);
    EXPECT_FLOAT_EQ(gauge->transform.LocalScale().y, c.scaleY);
    // Only the height follows the fuel level; the width set on the object must survive the resize.
    EXPECT_FLOAT_EQ(gauge->transform.LocalScale().x, 3.0f);
    EXPECT_EQ(Log::Count("FuelMeterSize"), c.logLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelGauge,
                         testing::Values(GaugeCase{0, 4, 0.75f, 0}, GaugeCase{1, 4, 1.0f, 0}, GaugeCase{3, 4, 1.5f, 0},
                                         GaugeCase{9, 4, 1.5f, 0}, GaugeCase{0, 0, 1.5f, 1}));

}  // namespace
}  // namespace korvex::test
