/*
 * Covers a single saw first and then the rack that holds the saws. A saw takes its blade, spark
 * and outline colours from the quality level, and flashes red in pulses while the tough zombie
 * cell is set. The flashing flag blocks a second pulse, so every way out of a pulse has to clear
 * it and restore colour and sparks. The rack listens to the shared cells and passes their changes
 * on, choosing which arrangement is shown. Tests of one saw have no such listener and call its
 * methods themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VehicleTestSupport.h"
#include "content/vehicles/SawRackContent.h"
#include "content/vehicles/SawTuning.h"
#include "platform/TemplateRegistry.h"
#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineEffect.h"
#include "platform/render/ParticleEmitter.h"
#include "vehicle/HsvColor.h"
#include "vehicle/SawsController.h"
#include "vehicle/SetSawMat.h"

namespace korvex::test {
namespace {

// Compares the four channels one by one, so a failure names the channel. Colours caught in the
// middle of a fade need a wider tolerance than the default.
void ExpectColorNear(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 1e-3f) {
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance) << channel;
}

// ---- One saw

class Saw : public VehicleFixture {
protected:
    static constexpr glm::vec4 kSteel{0.7f, 0.7f, 0.75f, 1.0f};
    static constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kHalfRed{1.0f, 0.5f, 0.5f, 1.0f};

    // Builds a saw by hand with two quality materials, so the valid levels are 0 for steel and 1
    // for gold. The emitters get different alphas and one is switched off, which lets the tests
    // tell a kept alpha from an overwritten one and an active emitter from a hidden one.
    void SetUp() override {
        VehicleFixture::SetUp();
        for (glm::vec4 color : {kSteel, kGold}) {
            MaterialPtr material = Material::Make();
            material->SetColor(color);
            materials.push_back(material);
        }
        sawObject = GameObject::Create("Saw");
        blade = GameObject::Create("Blade", &sawObject->transform)
                    ->AddComponent<MeshRenderer>(MeshLibrary::Builtin(MeshKind::SawBlade));
        spin = GameObject::Create("Saw Spin", &sawObject->transform);
        sparks = GameObject::Create("Sparks", &spin->transform)->AddComponent<ParticleEmitter>();
        sparks->startColor = {1.0f, 1.0f, 1.0f, 0.6f};
        resting = GameObject::Create("Resting Sparks", &spin->transform)->AddComponent<ParticleEmitter>();
        resting->startColor = {1.0f, 1.0f, 1.0f, 0.3f};
        resting->gameObject().SetActive(false);
        outline = sawObject->AddComponent<OutlineEffect>();
        outline->frontColor = {0.2f, 0.2f, 0.2f, 0.5f};

        saw = sawObject->AddComponent<SetSawMat>();
        saw->renderer = blade;
        saw->sawMaterials = materials;
        saw->sawSpin = spin;
        saw->outlinable = outline;
        saw->redColor = kRed;
        saw->halfRedColor = kHalfRed;
        saw->sawQualityLevel = &cells.sawQualityLevel;
        saw->touchingHardZombie = &cells.hittingToughZombie;
        Frames(1);  // Start sets the material
    }
    // Reads the colour through the renderer, so it follows whichever material the blade wears at
    // the moment, including the one tinted by a pulse.
    glm::vec4 BladeColor() const { return blade->SharedMaterial()->Color(); }

    std::vector<MaterialPtr> materials;
    GameObject* sawObject = nullptr;
    MeshRenderer* blade = nullptr;
    GameObject* spin = nullptr;
    ParticleEmitter* sparks = nullptr;
    ParticleEmitter* resting = nullptr;
    OutlineEffect* outline = nullptr;
    SetSawMat* saw = nullptr;
};

TEST_F(Saw, StartsWithTheMaterialOfItsQualityLevel) { EXPECT_EQ(blade->SharedMaterial(), materials[0]); }

TEST_F(Saw, ANewQualityLevelRecoloursBladeSparksAndOutline) {
    cells.sawQualityLevel.SetValue(1);
    saw->SetSawMaterial();
    EXPECT_EQ(blade->SharedMaterial(), materials[1]);
    // Sparks take the red, green and blue of the material but keep their own alpha of 0.6.
    ExpectColorNear(sparks->startColor, {kGold.r, kGold.g, kGold.b, 0.6f});
    // Only the active emitters are recoloured.
    ExpectColorNear(resting->startColor, {1.0f, 1.0f, 1.0f, 0.3f});
    const Hsv outlineHsv = RgbToHsv(glm::vec3(outline->frontColor));
    const Hsv goldHsv = RgbToHsv(glm::vec3(kGold));
    EXPECT_NEAR(outlineHsv.h, goldHsv.h, 1e-3f);
    EXPECT_NEAR(outlineHsv.s, goldHsv.s, 1e-3f);
    // The outline takes hue and saturation from the material but keeps its own brightness of 0.2,
    // so it stays dark even on gold. Its alpha goes from 0.5 to full.
    EXPECT_NEAR(outlineHsv.v, 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(outline->frontColor.a, 1.0f);
}

TEST_F(Saw, AQualityLevelOutsideTheListIsClampedWithOneLogLine) {
    cells.sawQualityLevel.SetValue(-3);
    // The log is emptied after the cell changes, so the count covers only the call below.
    Log::Clear();
    saw->SetSawMaterial();
    EXPECT_EQ(blade->SharedMaterial(), materials[0]);
    EXPECT_EQ(Log::Count("sawMaterials"), 1);
    // With two materials the last index is 1, so level 7 gives gold, just as -3 gave steel.
    cells.sawQualityLevel.SetValue(7);
    saw->SetSawMaterial();
    EXPECT_EQ(blade->SharedMaterial(), materials[1]);
}

TEST_F(Saw, APulseTurnsTheBladeRedAndHidesEverySparkEmitter) {
    cells.hittingToughZombie.SetValue(true);
    saw->FlashRed();
    EXPECT_TRUE(saw->flashingRed);
    EXPECT_FALSE(sparks->gameObject().ActiveSelf());
    // The blade has reached full red by 0.4 seconds and fades on toward half red from there.
    Seconds(0.4);
    ExpectColorNear(BladeColor(), kRed);
    Seconds(0.4);  // the second half fades linearly toward half red
    ExpectColorNear(BladeColor(), kHalfRed, 0.02f);
}

TEST_F(Saw, FlashingWhileAPulseRunsStartsNothingNew) {
    saw->FlashRed();
    // A copy of the handle is kept because the ids show whether the second call replaced the
    // sequence or returned early.
    const SequenceHandle running = saw->flashRed;
    saw->FlashRed();
    EXPECT_EQ(saw->flashRed.Id(), running.Id());
}

TEST_F(Saw, APulseEndingWhileStillGrindingStartsTheNextWithoutReturningToItsOwnColour) {
    cells.hittingToughZombie.SetValue(true);
    saw->FlashRed();
    const uint64_t first = saw->flashRed.Id();
    Seconds(0.3);                               // the first fade to red
    for (int frame = 0; frame < 60; ++frame) {  // across the end of the first pulse
        Frames(1);
        // Steel lies about 0.44 from half red and further from full red, so a distance above 0.2
        // in each frame means that the blade never fell back to its own colour between two pulses.
        EXPECT_GT(glm::distance(BladeColor(), kSteel), 0.2f) << "frame " << frame;
    }
    EXPECT_TRUE(saw->flashingRed);
    EXPECT_NE(saw->flashRed.Id(), first);
    EXPECT_TRUE(saw->flashRed.IsRunning());
    // The kept handle is the running pulse: stopping it ends the flashing for good.
    saw->StopFlashingNow();
    // The tough zombie cell is still set here, so the two quiet seconds show that stopping also
    // prevents the follow-up pulse that would otherwise start.
    Seconds(2.0);
    EXPECT_FALSE(saw->flashingRed);
    EXPECT_TRUE(sparks->gameObject().ActiveSelf());
    EXPECT_FALSE(Tweens::IsTweening(blade));
}

TEST_F(Saw, APulseEndingAfterTheGrindFadesBackAndShowsTheSparksAgain) {
    cells.hittingToughZombie.SetValue(true);
    saw->FlashRed();
    Seconds(0.5);
    // Clearing the cell does not cut the pulse short. The saw looks at the cell when the pulse
    // ends, and as the grinding is over it fades back instead of starting again.
    cells.hittingToughZombie.SetValue(false);
    Seconds(1.0);
    EXPECT_FALSE(saw->flashingRed);
    ExpectColorNear(BladeColor(), kSteel);
    EXPECT_TRUE(sparks->gameObject().ActiveSelf());
    EXPECT_TRUE(resting->gameObject().ActiveSelf());  // the pulse hid every emitter, on or off
}

TEST_F(Saw, StoppingInstantlyPutsBackTheQualityColourAndEverySparkEmitter) {
    saw->FlashRed();
    Seconds(0.2);
    saw->StopFlashingInstantly();
    EXPECT_FALSE(saw->flashingRed);
    EXPECT_FALSE(saw->flashRed.IsRunning());
    ExpectColorNear(BladeColor(), kSteel);
    EXPECT_TRUE(sparks->gameObject().ActiveSelf());
    EXPECT_TRUE(resting->gameObject().ActiveSelf());  // including the ones that were off
    // The extra second would reveal a tween left running, since it would go on changing the colour
    // after the reset.
    Seconds(1.0);
    ExpectColorNear(BladeColor(), kSteel);
}

// Saws of one quality level share a material, so a pulse has to tint something other than the list
// entry. Otherwise one flashing saw would redden the others and the steel colour to return to
// would be lost.
TEST_F(Saw, PulsesNeverTintTheSharedQualityMaterials) {
    saw->FlashRed();
    Seconds(0.7);
    ExpectColorNear(materials[0]->Color(), kSteel);
}

TEST_F(Saw, HidingTheSawMidPulseResetsItSoItCanPulseAgain) {
    saw->FlashRed();
    Seconds(0.3);
    // Hiding must clear the flashing flag as well as the colour. FlashRed does nothing while the
    // flag is set, so a saw hidden in mid-pulse could never flash again.
    sawObject->SetActive(false);
    EXPECT_FALSE(saw->flashingRed);
    sawObject->SetActive(true);
    ExpectColorNear(BladeColor(), kSteel);
    EXPECT_TRUE(sparks->gameObject().ActiveSelf());
    saw->FlashRed();
    EXPECT_TRUE(saw->flashRed.IsRunning());
}

TEST_F(Saw, AHiddenSawDoesNotStartAPulse) {
    sawObject->SetActive(false);
    // A hidden saw refuses the pulse altogether, so it cannot come back later with the flag set
    // and no sequence running.
    saw->FlashRed();
    EXPECT_FALSE(saw->flashingRed);
}

// ---- The rack

class SawRack : public VehicleFixture {
protected:
    // Tests set the cells they care about before calling this, since the rack arranges itself from
    // them when it starts in the first frame.
    void Build() {
        rackObject = BuildSawRack(nullptr, cells);
        rack = rackObject->GetComponent<SawsController>();
        Frames(1);
    }
    std::vector<int> ShownArrangements() const {
        std::vector<int> shown;
        for (size_t i = 0; i < rack->levels.size(); ++i)
            if (rack->levels[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    int SawsIn(int level) const {
        // Passing true also counts saws on inactive objects, which is needed because at most one
        // arrangement is shown. ShownSaws leaves it out to get the visible ones alone.
        return static_cast<int>(rack->levels[level]->GetComponentsInChildren<SetSawMat>(true).size());
    }
    std::vector<SetSawMat*> ShownSaws() const { return rackObject->GetComponentsInChildren<SetSawMat>(); }

    GameObject* rackObject = nullptr;
    SawsController* rack = nullptr;
};

TEST_F(SawRack, QuantityLevelNShowsExactlyTheNthArrangementOfNPlusOneSaws) {
    cells.currentLevelSawUpgradeQuantity.SetValue(2);
    Build();
    EXPECT_EQ(ShownArrangements(), std::vector<int>{2});
    EXPECT_EQ(static_cast<int>(ShownSaws().size()), 3);
    ASSERT_EQ(static_cast<int>(rack->levels.size()), SawTuning::kQuantityLevels);
    // Level numbers start at zero, so arrangement 0 holds one saw and arrangement 2 holds three.
    for (int level = 0; level < SawTuning::kQuantityLevels; ++level) EXPECT_EQ(SawsIn(level), level + 1);
    cells.currentLevelSawUpgradeQuantity.SetValue(4);  // a purchase: the listener rearranges
    EXPECT_EQ(ShownArrangements(), std::vector<int>{4});
}

TEST_F(SawRack, AQuantityLevelPastTheArrangementsShowsTheLastWithOneLogLine) {
    // A level of 99 is held to the last arrangement, index kQuantityLevels - 1, so a bad save
    // still shows saws.
    cells.currentLevelSawUpgradeQuantity.SetValue(99);
    Build();
    EXPECT_EQ(ShownArrangements(), std::vector<int>{SawTuning::kQuantityLevels - 1});
    EXPECT_EQ(Log::Count("saw quantity"), 1);
}

TEST_F(SawRack, StartingRecordsTheRackScaleAndTheScaleCellResizesIt) {
    cells.sawScale.SetValue(3.0f);
    rackObject = BuildSawRack(nullptr, cells);
    // The scale is changed before the first frame, which is why Build is not used here. On
    // starting, the rack writes its own 1.25 over the cell's 3, and only later changes of the cell
    // resize it.
    rackObject->transform.SetLocalScale(glm::vec3(1.25f));
    Frames(1);
    EXPECT_FLOAT_EQ(cells.sawScale.Value(), 1.25f);
    cells.sawScale.SetValue(2.0f);  // the console
    EXPECT_EQ(rackObject->transform.LocalScale(), glm::vec3(2.0f));
}

TEST_F(SawRack, EverySawTakesTheNewQualityMaterialShownOrNot) {
    Build();
    cells.sawQualityLevel.SetValue(2);
    // Hidden saws must be recoloured too, because a later quantity purchase can show them without
    // another change of quality.
    for (SetSawMat* saw : rackObject->GetComponentsInChildren<SetSawMat>(true))
        ExpectColorNear(saw->renderer->SharedMaterial()->Color(), SawTuning::kQualityColors[2]);
}

TEST_F(SawRack, TheToughZombieCellPulsesTheShownSawsAndClearingItStopsThemAtOnce) {
    cells.currentLevelSawUpgradeQuantity.SetValue(1);
    Build();
    cells.hittingToughZombie.SetValue(true);
    for (SetSawMat* saw : ShownSaws()) EXPECT_TRUE(saw->flashingRed);
    // Arrangement 0 is hidden at quantity level 1, so its saw must stay idle while the two saws
    // shown are flashing.
    for (SetSawMat* saw : rack->levels[0]->GetComponentsInChildren<SetSawMat>(true))
        EXPECT_FALSE(saw->flashingRed);
    Seconds(0.3);
    // Through the rack, clearing the cell ends the pulse at once, with no frame in between. A lone
    // saw without the rack lets its pulse run out instead.
    cells.hittingToughZombie.SetValue(false);
    for (SetSawMat* saw : ShownSaws()) {
        EXPECT_FALSE(saw->flashingRed);
        ExpectColorNear(saw->renderer->SharedMaterial()->Color(), SawTuning::kQualityColors[0]);
    }
}

TEST_F(SawRack, IsRegisteredAsATemplate) {
    // The template has to be registered before it can be instantiated by name, and the copy must
    // carry the controller on its root object.
    RegisterSawRackTemplate();
    GameObject* instance = Engine::Get().Templates().Instantiate(std::string(kSawRackTemplate));
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->GetComponent<SawsController>(), nullptr);
}

}  // namespace
}  // namespace korvex::test
