/*
 * Covers the fat zombie's life in a weapon scene: its tracking, cash drop, hit flash and
 * black-and-white theme, and the order in which its death is reported. The base fixture supplies
 * the materials, the theme switch and a cash effect that the zombie reads through shared managers.
 * A second fixture adds daily missions whose differing rewards turn the order of reports into a
 * readable sequence of bank balances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameCells.h"
#include "content/zombies/SpecialZombieTemplates.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/clock/LocalClock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"
#include "console/UAConsoleController.h"
#include "economy/SaveKeys.h"
#include "weapons/ExplosionController.h"
#include "weapons/WeaponSceneFixture.h"
#include "zombies/FatZombieController.h"

namespace korvex::test {
namespace {

class FatZombieTest : public WeaponScene {
protected:
    void SetUp() override {
        WeaponScene::SetUp();
        RegisterSpecialZombieTemplates();
        console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
        console->whiteMat = Material::Make(ShaderKind::Lit, "White");
        console->blackMat = Material::Make(ShaderKind::Lit, "Black");
        // The colours are set explicitly because a test tells white bodies from black ones by
        // comparing their original colour with pure white.
        console->whiteMat->SetColor(MaterialProperty::BaseColor, glm::vec4(1.0f));
        console->blackMat->SetColor(MaterialProperty::BaseColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        manager->fatZombieTumorMat = Material::Make(ShaderKind::Lit, "Tumour");
        manager->blackAndWhiteTheme = &theme;
        theme.Load();
        effects->moneyPickup = EffectPaths::kCashPickup;
    }

    // The zombie is built at the template's place and then moved, so it is already set up and
    // tracked when its position changes.
    FatZombieController* Fat(const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject* object = BuildFatZombie(nullptr);
        object->transform.SetPosition(at);
        return object->GetComponent<FatZombieController>();
    }

    static int LiveCash() {
        int live = 0;
        // Inactive bills are skipped, so the count covers the cash lying in the scene and not
        // objects that are merely kept.
        for (GameObject* bill : GameObject::FindGameObjectsWithTag("Money"))
            if (bill->ActiveInHierarchy()) ++live;
        return live;
    }

    BoolScriptableData theme{"fatZombieTestTheme", false};
    UAConsoleController* console = nullptr;
};

TEST_F(FatZombieTest, ItIsTrackedWhileActiveAndAlwaysDropsCashWhenKilled) {
    FatZombieController* fat = Fat();
    EXPECT_EQ(tracker->fatZombies.size(), 1u);
    fat->gameObject().SetActive(false);
    EXPECT_TRUE(tracker->fatZombies.empty());
    fat->gameObject().SetActive(true);
    // The second activation finds the object already active and must not add another entry to the
    // tracker.
    fat->gameObject().SetActive(true);
    EXPECT_EQ(tracker->fatZombies.size(), 1u) << "listed once";

    for (int i = 0; i < 20; ++i) {
        // The count is compared before and after each kill, so bills left by earlier kills do not
        // matter. Twenty kills in a row make a drop that depends on chance very unlikely to pass.
        const int before = LiveCash();
        Fat({2.0f * i, 0.0f, 5.0f})->KillZombie();
        EXPECT_EQ(LiveCash(), before + 1) << "kill " << i;
    }
    fat->KillZombie();
    // Destroyed objects are flushed here, so the tracker is read after the killed zombies are
    // really gone.
    Engine::Get().FlushDestroyed();
    EXPECT_TRUE(tracker->fatZombies.empty());
    // Twenty kills in the loop and the first zombie make 21.
    EXPECT_EQ(manager->KillCount(), 21);
}

TEST_F(FatZombieTest, HealthAndNameComeFromItsLevelAndTheHitsFlashTheSkinnedBody) {
    FatZombieController* fat = Fat();
    EXPECT_EQ(fat->gameObject().Name(), "1");
    EXPECT_FLOAT_EQ(fat->zombieHealth, 100.0f);
    fat->ShootZombie();
    EXPECT_TRUE(fat->FlashingRed());
    // One and a half hit periods outlast the flash, after which the body must carry its original
    // colour again.
    Seconds(kHitPeriod * 1.5);
    EXPECT_FALSE(fat->FlashingRed());
    EXPECT_EQ(fat->zombieSkinnedMesh->Material().GetColor(MaterialProperty::BaseColor), fat->OriginalColor());
}

TEST_F(FatZombieTest, SwitchingTheThemeOffRestoresTheBodyTheTumoursAndTheDrip) {
    FatZombieController* fat = Fat();
    // The material slots are copied before the theme touches them, which gives the restore
    // something independent to be compared with.
    const std::vector<MaterialPtr> authored = fat->originalMats;
    theme.SetValue(true);
    // The test calls this after every change of the theme cell, so it checks the repaint itself
    // and not a reaction to the cell.
    fat->SetColor();
    for (const MaterialPtr& slot : fat->zombieSkinnedMesh->SharedMaterials())
        EXPECT_TRUE(slot == console->whiteMat || slot == console->blackMat);
    for (MeshRenderer* tumour : fat->gameObject().GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(tumour->SharedMaterial(), console->whiteMat);
    for (ParticleEmitter* drip : fat->gameObject().GetComponentsInChildren<ParticleEmitter>(true))
        EXPECT_FALSE(drip->IsEmitting());

    theme.SetValue(false);
    fat->SetColor();
    EXPECT_EQ(fat->zombieSkinnedMesh->SharedMaterials(), authored);
    const auto tumours = fat->gameObject().GetComponentsInChildren<MeshRenderer>(true);
    // Without this check the loop below would pass on a body with no tumours at all.
    ASSERT_FALSE(tumours.empty());
    for (MeshRenderer* tumour : tumours) EXPECT_EQ(tumour->SharedMaterial(), manager->fatZombieTumorMat);
    for (ParticleEmitter* drip : fat->gameObject().GetComponentsInChildren<ParticleEmitter>(true))
        EXPECT_TRUE(drip->IsEmitting());
}

TEST_F(FatZombieTest, SetUpUnderTheThemePaintsItBlackOrWhiteAboutSixInTen) {
    theme.SetValue(true);
    int white = 0;
    constexpr int kBodies = 200;
    for (int i = 0; i < kBodies; ++i)
        if (Fat({3.0f * i, 0.0f, 40.0f})->OriginalColor() == glm::vec4(1.0f)) ++white;
    // Six in ten of 200 bodies is 120. The bounds are 90 and 150, some four standard deviations
    // (about 7 each) away, so chance alone hardly ever fails the test.
    EXPECT_GT(white, kBodies * 45 / 100);
    EXPECT_LT(white, kBodies * 75 / 100);
}

// A rocket's blast killing a fat zombie: the rocket kill, the kill and the boomer, in that order.
class FatZombieReportTest : public FatZombieTest {
protected:
    void SetUp() override {
        FatZombieTest::SetUp();
        KeyValueStore::OpenInstanceInMemory();
        // The clock stands still, so the day cannot change while the missions are being filled and
        // paid.
        LocalClock::Get().Freeze(LocalDateTime::At(2027, 3, 7, 10, 0, 0));
        Cells().currentLevel.SetValue(1);
        // The scope stays open to the end of the set-up, so missions, slots and cells are all in
        // place before the controller starts.
        BuildScope build;
        daily = GameObject::Create("Daily Events")->AddComponent<DailyEventsController>();
        // One kill finishes each mission; the rewards tell which finished when.
        daily->allDailyEventTypes = {std::make_shared<DailyEvent>("Rockets", DailyEventType::KillXZombiesWithRL, 1, 1),
                                     std::make_shared<DailyEvent>("Kills", DailyEventType::KillXZombies, 1, 10),
                                     std::make_shared<DailyEvent>("Boomers", DailyEventType::KillXBoomers, 1, 100)};
        // One row is built per saved slot, each with its own labels and check mark, because the
        // controller works on the slots listed here.
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
            GameObject* row = GameObject::Create("Row " + std::to_string(i), &daily->transform());
            auto* slot = row->AddComponent<DailyEventSlot>();
            slot->objectiveText = GameObject::Create("Objective", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmount = GameObject::Create("Reward", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmountGO = &slot->rewardAmount->gameObject();
            slot->checkMark = GameObject::Create("Check Mark", &row->transform);
            daily->slots.push_back(slot);
        }
        daily->cashInBank = &Cells().cashInBank;
        daily->currentLevel = &Cells().currentLevel;
    }
    void TearDown() override {
        FatZombieTest::TearDown();
        // The clock and the store are shared by the whole process. The clock is set running again
        // and a fresh in-memory store opened, so the frozen day and the saved missions do not
        // reach the next test.
        LocalClock::Get().UseSystemTime();
        KeyValueStore::OpenInstanceInMemory();
    }
    DailyEventsController* daily = nullptr;
};

TEST_F(FatZombieReportTest, AFatZombieKilledByAnExplosionReportsRocketKillThenKillThenBoomer) {
    GameObject* recorder = GameObject::Create("Recorder");
    std::vector<int> bank;
    // Each change of the balance is recorded as it happens. The listener holds a reference to the
    // local vector, which is why it is removed at the end of the test.
    Cells().cashInBank.OnValueChange.Add(recorder, "record", [&bank](int value) { bank.push_back(value); });
    const int start = Cells().cashInBank.Value();
    FatZombieController* fat = Fat();
    GameObject* explosion = Engine::Get().Pool().Take(WeaponTemplates::kRocketExplosion, glm::vec3(0.0f));
    auto* blast = explosion->GetComponent<ExplosionController>();
    ASSERT_TRUE(blast->Killing());

    // The trigger is called directly and no frame runs before the checks, so all three reports
    // must be made within this call.
    blast->OnTriggerEnter(*fat->coll);

    // The rewards are 1 for the rocket kill, 10 for the kill and 100 for the boomer, giving
    // running totals of 1, 11 and 111. Any other order gives other totals: the plain kill first
    // would start with 10.
    EXPECT_EQ(bank, (std::vector<int>{start + 1, start + 11, start + 111}));
    EXPECT_EQ(blast->kills, 1);
    Cells().cashInBank.OnValueChange.Remove(recorder, "record");
}

}  // namespace
}  // namespace korvex::test
