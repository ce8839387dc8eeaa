#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "content/GameCells.h"
#include "content/zombies/SpecialZombieTemplates.h"
#include "content/zombies/SpecialZombieTuning.h"
#include "economy/SaveKeys.h"
#include "platform/input/Input.h"
#include "levels/RebakeNavMeshes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"
#include "ui/DangerNotification.h"
#include "levels/BackToHubPointer.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/KorvexController.h"
#include "vehicle/Animator.h"
#include "zombies/ChargerZombieController.h"
#include "zombies/SkinnedZombieGait.h"
#include "zombies/Stickman_Color_Change.h"

namespace korvex::test {
namespace {

// The real game scene of the first world with chargers set down near the vehicle, as a later world's
// spawn areas would place them: the attack runs, the scene rebakes the navigation around the
// vehicle while it lasts, and the off-screen sign points at a charger at the edge of the view.
class ChargerInPlay : public EngineFixture {
protected:
    static constexpr double kIntroSeconds = 4.0;
    static constexpr double kLoadingSeconds = 8.5;

    /// The game in play with the vehicle driven out of the hub up the main road, stick released.
    void StartGame(const std::function<void()>& eachFrame = {}, bool throughLoadingScreen = false) {
        if (throughLoadingScreen) {
            // As a launch does: the loading screen, then the establishing shot hands over to play.
            CellStores::ResetAll();
            GameCells::Get().Reload();
            KeyValueStore::OpenInstanceInMemory();
            // A player past the tutorial: on a fresh save its first step freezes play as the loading
            // screen lifts, and the vehicle would never leave the hub.
            KeyValueStore::Instance().SetInt(SaveKeys::kUpgradeCarTutorial, 1);
            AdService::Instance().Reset({});
            GameServices::InstallHooks();
            GameContent::Install();
            Engine::Get().Scenes().LoadScene(GameContent::kLoadingScene);
            for (int frame = 0; frame < static_cast<int>(kLoadingSeconds / kFrame); ++frame) {
                Engine::Get().RunFrame(kFrame);
                if (eachFrame) eachFrame();
            }
        } else {
            LoadGameSceneOnMemorySave();
        }
        Seconds(kIntroSeconds);
        const BoolScriptableData& inHub = GameCells::Get().inHubArea;
        for (int frame = 0; frame < 600 && (inHub.Value() || frame < 90); ++frame) {
            Input::Get().InjectAxes({0.0f, 1.0f});
            Engine::Get().RunFrame(kFrame);
            if (eachFrame) eachFrame();
        }
        for (int frame = 0; frame < 60; ++frame) {
            Input::Get().InjectAxes({0.0f, 0.0f});
            Engine::Get().RunFrame(kFrame);
            if (eachFrame) eachFrame();
        }
        for (GameObject* object : Engine::Get().Objects())
            if (auto* found = object->GetComponent<RebakeNavMeshes>()) rebake = found;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }

    static glm::vec3 Vehicle() { return KorvexController::instance->transform().Position(); }

    /// The ground point under the screen pixel `screen` of the main camera.
    static std::optional<glm::vec3> GroundUnder(const glm::vec2& screen) {
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        const glm::vec3 near = camera->ScreenToWorldPoint({screen, 5.0f});
        const glm::vec3 far = camera->ScreenToWorldPoint({screen, 60.0f});
        if (near.y <= far.y) return std::nullopt;
        return near + (far - near) * (near.y / (near.y - far.y));
    }

    ChargerZombieController* ChargerAt(const glm::vec3& at) {
        GameObject* object = Engine::Get().Templates().Instantiate(kChargerTemplate, at, glm::quat(1, 0, 0, 0));
        return object ? object->GetComponent<ChargerZombieController>() : nullptr;
    }

    RebakeNavMeshes* rebake = nullptr;
};

TEST_F(ChargerInPlay, AChargerOnScreenAttacksAndTheSceneRebakesAroundTheVehicleUntilItRecovers) {
    StartGame();
    ASSERT_FALSE(GameCells::Get().inHubArea.Value()) << "the vehicle did not leave the hub";
    ASSERT_NE(rebake, nullptr) << "the game scene has no navigation rebake";
    ASSERT_NE(KorvexController::instance, nullptr);
    // Coasting on an empty road, the vehicle would saw the charger down before it charges.
    for (int frame = 0; frame < 300 && glm::length(KorvexController::instance->rb->Velocity()) > 0.2f; ++frame) Frames(1);
    ChargerZombieController* charger = ChargerAt(Vehicle() + glm::vec3(0.0f, 0.0f, 9.0f));
    ASSERT_NE(charger, nullptr);
    Frames(2);
    ASSERT_TRUE(charger->chargerAttacking) << "on screen and within reach";
    EXPECT_TRUE(rebake->Active()) << "the attack rebakes the navigation around the vehicle";
    Seconds(0.6);
    EXPECT_TRUE(charger->warningSign->ActiveInHierarchy());
    Seconds(1.0 + 1.0 + ChargerZombieController::kRecoverySeconds + 0.2);
    EXPECT_TRUE(Log::Contains("Attack"));
    EXPECT_FALSE(rebake->Active()) << "cleared once the recovery ends";
}

// A charger that runs the parked vehicle down cheers over it, arms up and outline gold, until the
// player goes on from the fail screen and is back in the hub. Its warning sign faced the camera.
TEST_F(ChargerInPlay, AChargerThatKillsThePlayerCheersUntilThePlayerIsBackInTheHub) {
    StartGame();
    ASSERT_FALSE(GameCells::Get().inHubArea.Value()) << "the vehicle did not leave the hub";
    // From the side: head-on it would run into the saws.
    ChargerZombieController* charger = ChargerAt(Vehicle() + glm::vec3(8.0f, 0.0f, -1.0f));
    ASSERT_NE(charger, nullptr);
    Seconds(0.6);
    ASSERT_TRUE(charger->warningSign->ActiveInHierarchy());
    const glm::vec3 facing = charger->warningSign->transform.Forward();
    EXPECT_LT(glm::length(facing - Camera::Main()->transform().Forward()), 1e-3f) << "the sign reads face-on";

    bool killed = false;
    for (int frame = 0; frame < 240 && !killed; ++frame) {
        Frames(1);
        killed = KorvexController::instance->playerDead;
    }
    ASSERT_TRUE(killed) << "the rush did not reach the vehicle";
    Seconds(0.5);
    const Animator* machine = charger->anim;
    EXPECT_TRUE(machine->GetBool("Cheer"));
    auto* look = charger->gameObject().GetComponent<Stickman_Color_Change>();
    EXPECT_EQ(look->PlayerOutlineColor(), SpecialZombieTuning::kCheerOutline);
    auto* gait = charger->gameObject().GetComponent<SkinnedZombieGait>();
    // An arm hangs along its bone's -y: cheering, it points up.
    EXPECT_GT(gait->leftArm->transform.TransformDirection({0.0f, -1.0f, 0.0f}).y, 0.7f) << "arms over the head";

    GameObject* goOn = GameObject::Find("Go On");
    ASSERT_NE(goOn, nullptr) << "no fail screen";
    goOn->GetComponent<UiButton>()->Click();
    Seconds(1.0);
    ASSERT_TRUE(GameCells::Get().inHubArea.Value());
    EXPECT_FALSE(machine->GetBool("Cheer"));
    EXPECT_EQ(look->PlayerOutlineColor(), SpecialZombieTuning::kOutline);
}

// Under the display: a charger winding up in view, another at the left edge whose sign points at it.
TEST_F(ChargerInPlay, ScreenshotOfAChargersWarningSign) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
    Graphics& graphics = Graphics::Get();
    WindowSettings window;
    window.width = 720;
    window.height = 1280;
    window.vsync = false;
    std::string error;
    if (!graphics.OpenWindow(window, error)) GTEST_SKIP() << error;
    const glm::ivec2 size = graphics.GetWindow()->DrawableSize();
    UiSystem::Get().SetScreenSize(glm::vec2(size));
    auto present = [&graphics] {
        graphics.Gui().NewFrame(kFrame);
        UiSystem::Get().Draw();
        graphics.Gui().Render();
        graphics.Present();
    };
    StartGame(present, true);
    ChargerZombieController* ahead = ChargerAt(Vehicle() + glm::vec3(1.5f, 0.0f, 9.0f));
    const std::optional<glm::vec3> edge = GroundUnder({40.0f, size.y * 0.45f});
    ASSERT_TRUE(edge.has_value());
    ChargerZombieController* side = ChargerAt(*edge);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(side, nullptr);
    // Into the wind-up: both turned, both signs up.
    for (int frame = 0; frame < 45; ++frame) {
        Engine::Get().RunFrame(kFrame);
        graphics.Gui().NewFrame(kFrame);
        UiSystem::Get().Draw();
        graphics.Gui().Render();
        if (frame + 1 == 45) {
            const char* folder = std::getenv("KORVEX_SCREENSHOT_DIR");
            const std::filesystem::path png =
                std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
                "charger_warning_sign.png";
            EXPECT_TRUE(Screenshot::WritePng(png.string(), Screenshot::ReadBackBuffer(size))) << png;
            std::printf("screenshot %s\n", png.string().c_str());
        }
        graphics.Present();
    }
    EXPECT_TRUE(ahead->warningSign->ActiveInHierarchy());
    EXPECT_TRUE(side->chargerAttacking);
    auto* danger = side->warningSign->GetComponent<DangerNotification>();
    ASSERT_NE(danger, nullptr);
    ASSERT_NE(danger->Pointer(), nullptr);
    EXPECT_TRUE(danger->Pointer()->arrowEnabled) << "the charger at the edge is pointed at";
    Engine::Reset();
    graphics.CloseWindow();
}

}  // namespace
}  // namespace korvex::test
