// Pictures of the hub's console switches and shop cameras in a real window: the house the warp-home
// switch shows, before and after its tap takes the vehicle home, a shop opened under its camera, and
// the water and ground in colours the console staged.
// Slow under a software renderer, so it runs only when KORVEX_HUB_SHOTS names a folder for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScreenshotFixture.h"
#include "console/ConsoleMenu.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "platform/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screenshot.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Window.h"
#include "platform/ui/UiButton.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

/// Runs its steps one after another, each some game seconds after the last, once play is live.
class StagedSteps : public Component {
public:
    struct Step {
        float after;  // game seconds after the previous step
        std::function<void()> run;
    };
    std::vector<Step> steps;
    size_t next = 0;

    void Update() override {
        if (next >= steps.size() || !KorvexController::instance || GameCells::Get().gameCurrentlyLoading.Value()) return;
        waited += Time::DeltaTime();
        if (waited < steps[next].after) return;
        waited = 0.0f;
        steps[next++].run();
    }

private:
    float waited = 0.0f;
};

class HubShots : public ScreenshotFixture {
protected:
    void SetUp() override {
        if (!std::getenv("KORVEX_HUB_SHOTS")) GTEST_SKIP() << "set KORVEX_HUB_SHOTS to a folder to take them";
        ScreenshotFixture::SetUp();
    }
};

void PutVehicleAt(const glm::vec3& at) {
    KorvexController& vehicle = *KorvexController::instance;
    vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
}

TEST_F(HubShots, TheHouseTakesTheVehicleHomeAShopOpensUnderItsCameraAndTheWaterAndGroundTakeTheirColours) {
    const std::filesystem::path shots = std::getenv("KORVEX_HUB_SHOTS");
    OpenSave();
    auto* steps = Launch("Staged Steps")->AddComponent<StagedSteps>();
    std::vector<std::string> saved;
    auto shoot = [&](const std::string& name) {
        const glm::ivec2 size = Graphics::Get().GetWindow()->DrawableSize();
        if (Screenshot::WritePng((shots / name).string(), Screenshot::ReadBackBuffer(size))) saved.push_back(name);
    };
    glm::vec3 base{0.0f};
    steps->steps = {
        {6.0f,
         [&] {
             base = GameObject::Find("Start Pos")->transform.Position();
             FindConsoleEntry("UI/WarpHomeButtonEnabled")->write(*UAConsoleController::instance, true);
             PutVehicleAt(base + glm::vec3(0.0f, 0.0f, 75.0f));
         }},
        {2.5f, [&] { shoot("home_button_field.png"); }},
        {0.1f, [&] { GameObject::Find("Home Button")->GetComponent<UiButton>()->Click(); }},
        {1.5f,
         [&] {
             shoot("home_button.png");
             const glm::vec3 at = KorvexController::instance->transform().Position();
             EXPECT_LT(glm::length(glm::vec2(at.x - base.x, at.z - base.z)), 1.0f) << "the tap took it home";
             PutVehicleAt(GameObject::Find("Upgrade Pad")->transform.Position());
         }},
        {3.0f,
         [&] {
             shoot("shop_camera.png");
             EXPECT_EQ(VirtualCamera::Live()->gameObject().Name().rfind("Shop Cam Level", 0), 0u);
             GameObject::Find("Upgrade Screen")->transform.FindDeep("Close")->gameObject().GetComponent<UiButton>()->Click();
         }},
        // The entries as --set writes them, then down to the lake's shore to look.
        {1.0f,
         [&] {
             UAConsoleController& console = *UAConsoleController::instance;
             for (const auto& [entry, color] : {std::pair{"Visuals/Colors/Water/WaterColor", glm::vec4(1.0f, 0.17f, 0.84f, 1.0f)},
                                                std::pair{"Visuals/Colors/Water/WaterDepthColor", glm::vec4(0.35f, 0.04f, 0.55f, 1.0f)},
                                                std::pair{"Visuals/Colors/Ground/GroundColor", glm::vec4(0.88f, 0.69f, 0.25f, 1.0f)},
                                                std::pair{"Visuals/Colors/Ground/GroundFogColor", glm::vec4(0.5f, 0.19f, 0.06f, 1.0f)}})
                 FindConsoleEntry(entry)->write(console, color);
             const Transform& water = GameObject::Find("Water")->transform;
             PutVehicleAt(water.Position() - glm::vec3(50.0f, 0.0f, 0.0f));
         }},
        {3.0f, [&] { shoot("water_ground.png"); }},
    };
    ASSERT_EQ(RunAndShoot(60 * 30, (folder / "last.png").string(), 1280, 720), 0);
    EXPECT_EQ(saved.size(), 4u);
}

}  // namespace
}  // namespace korvex::test
