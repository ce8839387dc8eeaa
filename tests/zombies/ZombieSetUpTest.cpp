/*
 * Checks what a new zombie starts with: health and name from its level, a varied heading and
 * speed, its material, theme colour and scale. Zombies come from the scene fixture or from
 * registered templates, and the tests read the controller, agent and renderer back. The manager is
 * shared by the zombies of a test, so a theme or scale is loaded and attached to it before
 * SetColor or SetScale runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "console/UAConsoleController.h"
#include "content/zombies/ZombieLooks.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class ZombieSetUpTest : public ZombieScene {};

struct LevelCase {
    int level;
    float health;
};

// WithParamInterface adds only the parameter access; TestWithParam would bring in a second
// ::testing::Test base beside the one inherited through ZombieSetUpTest.
class ZombieHealthTest : public ZombieSetUpTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ZombieHealthTest, HealthFollowsTheLevelAndTheNameIsTheLevel) {
    ZombieController* zombie = Zombie(GetParam().level);
    EXPECT_FLOAT_EQ(zombie->zombieHealth, GetParam().health);
    EXPECT_EQ(zombie->gameObject().Name(), std::to_string(GetParam().level));
}

// Health starts at 30 and rises by 70 a level, so level 2 gives 30 + 2 * 70 = 170.
INSTANTIATE_TEST_SUITE_P(Levels, ZombieHealthTest,
                         ::testing::Values(LevelCase{0, 30.0f}, LevelCase{1, 100.0f}, LevelCase{2, 170.0f},
                                           LevelCase{3, 240.0f}));

TEST_F(ZombieSetUpTest, AZombieStartsOnAWholeDegreeHeadingAtASpeedInsideTheManagersRange) {
    std::set<int> headings;
    for (int i = 0; i < 40; ++i) {
        ZombieController* zombie = Zombie(0);
        const glm::vec3 euler = zombie->transform().EulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, std::round(euler.y), 1e-2f);
        // Rounding can reach 360, which the modulo folds onto 0 so that one direction is not
        // counted twice. Forty even draws from 360 degrees give about 38 distinct values, so the
        // bound of 30 below allows for repeats but still catches a fixed or narrow heading.
        headings.insert(static_cast<int>(std::round(euler.y)) % 360);
        EXPECT_GE(zombie->agent->speed, manager->minSpeed);
        EXPECT_LE(zombie->agent->speed, manager->maxSpeed);
        EXPECT_GE(zombie->updateTimer, 0.0f);
        EXPECT_LE(zombie->updateTimer, zombie->updateTimeStep);
    }
    EXPECT_GT(headings.size(), 30u);
}

TEST_F(ZombieSetUpTest, TheBodySharesItsKindsMaterialUntilItsFirstHitFlashGivesItItsOwnCopy) {
    RegisterZombieTemplates();
    const auto fromTemplate = [] {
        GameObject* made = Engine::Get().Templates().Instantiate(ZombieTemplatePath(2), glm::vec3(0.0f),
                                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return made->GetComponent<ZombieController>();
    };
    ZombieController* first = fromTemplate();
    ZombieController* second = fromTemplate();
    EXPECT_FALSE(first->renderer->HasOwnMaterial(0)) << "a standing crowd holds one material per kind";
    EXPECT_EQ(first->renderer->SharedMaterial(), second->renderer->SharedMaterial());
    EXPECT_EQ(first->OriginalColor(), ZombieLookFor(2).skin);
    first->ShootZombie();
    EXPECT_TRUE(first->renderer->HasOwnMaterial(0));
    EXPECT_FALSE(second->renderer->HasOwnMaterial(0));
    // A quarter of the hit time falls inside the flash, while the colour still differs from the
    // skin.
    Seconds(manager->timeToHitZombie * 0.25);
    EXPECT_NE(first->renderer->SharedMaterial()->GetColor(MaterialProperty::BaseColor), ZombieLookFor(2).skin);
    EXPECT_EQ(second->renderer->SharedMaterial()->GetColor(MaterialProperty::BaseColor), ZombieLookFor(2).skin)
        << "the flash reddens the zombie hit only";
}

class ZombieThemeTest : public ZombieSetUpTest {
protected:
    void SetUp() override {
        ZombieSetUpTest::SetUp();
        theme.Load();
        manager->blackAndWhiteTheme = &theme;
        console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
        console->whiteMat = Material::Make(ShaderKind::Lit, "White");
        console->blackMat = Material::Make(ShaderKind::Lit, "Black");
    }
    // A member and not a local of SetUp, because the manager keeps its address and reads it during
    // the test body.
    BoolScriptableData theme{"zombieTestBlackAndWhite", false};
    UAConsoleController* console = nullptr;
};

TEST_F(ZombieThemeTest, WithTheThemeOnSixZombiesInTenTurnWhiteAndTheRestBlack) {
    constexpr int kZombies = 400;
    theme.SetValue(true);
    int white = 0;
    int black = 0;
    for (int i = 0; i < kZombies; ++i) {
        ZombieController* zombie = Zombie(0);
        zombie->SetColor();
        if (zombie->renderer->SharedMaterial() == console->whiteMat) ++white;
        if (zombie->renderer->SharedMaterial() == console->blackMat) ++black;
    }
    EXPECT_EQ(white + black, kZombies);
    // With independent draws the standard deviation is sqrt(400 * 0.6 * 0.4), about 9.8, so the
    // accepted 216 to 264 reaches roughly 2.4 deviations either side of the mean.
    EXPECT_GT(white, 215);  // six in ten: 240
    EXPECT_LT(white, 265);
}

TEST_F(ZombieThemeTest, WithTheThemeOffEveryZombieShowsItsOwnMaterialAgain) {
    ZombieController* zombie = Zombie(1);
    // The theme goes on first so that SetColor really swaps the material; otherwise the last check
    // would hold with nothing restored.
    theme.SetValue(true);
    zombie->SetColor();
    theme.SetValue(false);
    zombie->SetColor();
    EXPECT_EQ(zombie->renderer->SharedMaterial(), zombie->originalMat);
}

TEST_F(ZombieSetUpTest, SetScaleUsesTheManagersZombieScale) {
    FloatScriptableData scale{"zombieTestScale", 1.5f};
    scale.Load();
    manager->zombieScale = &scale;
    ZombieController* zombie = Zombie(0);
    zombie->SetScale();
    EXPECT_EQ(zombie->transform().LocalScale(), glm::vec3(1.5f));
}

}  // namespace
}  // namespace korvex::test
