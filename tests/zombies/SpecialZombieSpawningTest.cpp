/*
 * Runs the spawner against the game's own zombie templates instead of small test ones. The fixture
 * registers the templates, Area() builds a spawner with the given special paths, and the tests
 * repeat areas until the random draw has produced what they look at. They then check the level
 * given to the specials, their entry in the tracker, and the log line for a special whose template
 * does not exist.
 */
#include <gtest/gtest.h>

#include "content/GameCells.h"
#include "content/hud/DangerSignContent.h"
#include "content/zombies/SpecialZombieTemplates.h"
#include "content/zombies/ZombieTemplates.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "zombies/ChargerZombieController.h"
#include "zombies/FatZombieController.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

// Spawn areas of a later world naming the real fat zombie and charger templates.
class SpecialZombieSpawning : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        GameCells::Get().Reload();
        // The spawners name their templates by path, so the templates are registered before the
        // first area is built.
        RegisterZombieTemplates();
        RegisterSpecialZombieTemplates();
        RegisterDangerSignTemplate();
        container = GameObject::Create("Character Container");
    }
    void TearDown() override {
        ZombieScene::TearDown();
        GameCells::Get().Reload();
    }

    // Takes the two special paths as parameters so that a test can name a template that does not
    // exist. The spawner is filled inside the build scope, which closes on return.
    SpawnZombies* Area(const std::string& fat, const std::string& charger) {
        GameCells& cells = GameCells::Get();
        BuildScope build;
        // Numbers the areas from 1, so each has a name of its own within a test.
        GameObject* area = GameObject::Create("Spawn Area " + std::to_string(++areas));
        auto* box = area->AddComponent<BoxCollider>();
        box->SetSize({2.0f, 3.0f, 2.0f});
        box->SetEnabled(false);
        auto* spawner = area->AddComponent<SpawnZombies>();
        spawner->zombie = ZombieTemplatePath(2);
        spawner->bigZombie = fat;
        spawner->chargerZombie = charger;
        spawner->boxColl = box;
        // 2 x 2 x 0.5 gives a budget of 2, so even an undoubled area has a regular zombie beside a
        // possible special.
        spawner->populationDensity = 0.5f;
        spawner->zombieContainer = container;
        spawner->spawnDoubleZombie = &cells.spawnDoubleZombie;
        spawner->spawnFatZombie = &cells.spawnFatZombie;
        spawner->spawnChargerZombie = &cells.spawnChargerZombie;
        spawner->currentLevel = &cells.currentLevel;
        spawner->totalAmountOfZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
        return spawner;
    }
    template <class T>
    int CountOf() const {
        int count = 0;
        for (Transform* child : container->transform.Children()) count += child->gameObject().GetComponent<T>() ? 1 : 0;
        return count;
    }

    GameObject* container = nullptr;
    int areas = 0;
};

TEST_F(SpecialZombieSpawning, ALaterWorldsAreasSpawnTheRealSpecialsAtTheirCrowdsLevel) {
    GameCells::Get().currentLevel.SetValue(1);
    // Specials are rare draws, so areas are added until one of each kind exists, at most 600.
    for (int i = 0; i < 600 && (CountOf<FatZombieController>() == 0 || CountOf<ChargerZombieController>() == 0); ++i)
        Area(kFatZombieTemplate, kChargerTemplate);
    ASSERT_GT(CountOf<FatZombieController>(), 0);
    ASSERT_GT(CountOf<ChargerZombieController>(), 0);
    // The crowd uses the level 2 template, so the specials must have level 2 whatever their own
    // templates say.
    for (auto* fat : container->GetComponentsInChildren<FatZombieController>()) EXPECT_EQ(fat->zombieLevel, 2);
    for (auto* charger : container->GetComponentsInChildren<ChargerZombieController>())
        EXPECT_EQ(charger->zombieLevel, 2);
    // Each fat zombie must be in the tracker's list exactly once; a missing or a double entry
    // breaks the equality.
    EXPECT_EQ(tracker->fatZombies.size(), static_cast<size_t>(CountOf<FatZombieController>()));
}

TEST_F(SpecialZombieSpawning, AMissingSpecialTemplateIsLoggedOnceByItsAreaAndSkipped) {
    GameCells::Get().currentLevel.SetValue(1);
    Log::Clear();
    // Only an area that draws a special can notice the missing template, hence the repetition
    // until the line appears.
    for (int i = 0; i < 600 && !Log::Contains("does not exist; skipped"); ++i) Area("Zombies/Nobody", "");
    ASSERT_TRUE(Log::Contains("special zombie template \"Zombies/Nobody\" does not exist; skipped"));
    EXPECT_FALSE(Log::Contains("Template not found")) << "skipped before the registry is asked";
    EXPECT_EQ(CountOf<FatZombieController>(), 0);
}

}  // namespace
}  // namespace korvex::test
