#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "MainCameraProjection.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/hub/HubTuning.h"
#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {
namespace {

const glm::vec2 kWindows[] = {{640, 360}, {1280, 720}, {1920, 1080}, {720, 1280}};

struct Box {
    glm::vec2 low{0.0f}, high{0.0f};
    bool Overlaps(const Box& other) const {
        const glm::vec2 size = glm::min(high, other.high) - glm::max(low, other.low);
        return size.x > 0.0f && size.y > 0.0f;
    }
};

/// The hub as the real game scene builds it, seen through its cameras as they come: every shop or
/// building sign must leave each tile's price tag readable.
class HubSigns : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        // Past the tutorial: its first step holds the clock, and with it the camera's hand-over.
        KeyValueStore::Instance().SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        AdService::Instance().Reset({});
        GameServices::InstallHooks();
        ProjectWorldCanvasesThroughTheMainCamera();
        GameContent::Install();
        GameCells::Get().gameCurrentlyLoading.SetValue(true);  // as at a launch, under the loading screen
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(1);
        for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount(); ++i)
            for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects())
                for (UiCanvas* canvas : root->GetComponentsInChildren<UiCanvas>(true)) Sort(canvas);
    }
    void Sort(UiCanvas* canvas) {
        {
            if (canvas->mode != UiCanvas::Mode::World) return;
            const std::string& name = canvas->gameObject().Name();
            if (name == "Price Tag") tags.push_back(&canvas->gameObject());
            else if (name.find("Sign") != std::string::npos) signs.push_back(&canvas->gameObject());
        }
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        UiSystem::Get().SetWorldToScreen(nullptr);
        Graphics::Get().SetHeadlessScreenSize({1280, 720});
        UiSystem::Get().SetScreenSize(UiSystem::kDefaultScreenSize);
    }
    static Box BoundsOf(const GameObject& object) {
        Box box;
        UiSystem::Get().FrameOf(object).ScreenBounds(box.low, box.high);
        return box;
    }
    static std::string NameOf(const GameObject& sign) {
        const Transform* parent = sign.transform.Parent();
        return (parent ? parent->gameObject().Name() + "/" : std::string()) + sign.Name();
    }
    /// Every sign that covers a price tag on screen now, one line each; a tag off screen counts as seen.
    std::vector<std::string> Covered(const std::string& where) const {
        std::vector<std::string> faults;
        for (const GameObject* tag : tags) {
            const Box tagBox = BoundsOf(*tag);
            for (const GameObject* sign : signs)
                if (BoundsOf(*sign).Overlaps(tagBox)) faults.push_back(where + ": " + NameOf(*sign) + " covers " + NameOf(*tag));
        }
        return faults;
    }
    /// Tags whose box lies on the screen of `window`.
    int TagsOnScreen(const glm::vec2& window) const {
        int seen = 0;
        for (const GameObject* tag : tags) {
            const Box box = BoundsOf(*tag);
            seen += box.high.x > box.low.x && box.low.x < window.x && box.high.x > 0.0f && box.low.y < window.y && box.high.y > 0.0f;
        }
        return seen;
    }
    std::vector<GameObject*> tags, signs;
};

// From the establishing shot, the gameplay camera at the start, and on each tile, where the player
// reads its price while paying.
TEST_F(HubSigns, NoSignCoversATilesPriceTagFromTheEstablishingShotOrTheGameplayCamera) {
    ASSERT_EQ(tags.size(), 2u) << "both tiles' price tags";
    ASSERT_GE(signs.size(), 5u) << "the bank, the fuel depot and the three shops";
    GameObject* vehicle = GameObject::FindWithTag("Player");
    ASSERT_NE(vehicle, nullptr);
    std::vector<std::pair<std::string, glm::vec3>> stands = {{"start", vehicle->transform.Position()}};
    for (const GameObject* tag : tags) {
        const Transform& tile = *tag->transform.Parent();
        stands.push_back({"on " + tile.gameObject().Name(), tile.Position()});
    }
    int tagsSeen = 0;
    const auto setWindow = [](const glm::vec2& window) {
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(window));
        UiSystem::Get().SetScreenSize(window);
        return std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
    };
    // The establishing shot over the hub while the loading screen lifts: the first look at the prices.
    for (const glm::vec2& window : kWindows) {
        const std::string size = setWindow(window);
        Frames(2);
        tagsSeen += TagsOnScreen(window);
        for (const std::string& fault : Covered(size + " establishing shot")) ADD_FAILURE() << fault;
    }
    GameCells::Get().gameCurrentlyLoading.SetValue(false);
    GameCells::Get().triggerUITransition.Invoke();
    Seconds(4.0);  // down to the gameplay camera
    for (const glm::vec2& window : kWindows)
        for (const auto& [where, at] : stands) {
            const std::string size = setWindow(window);
            vehicle->transform.SetPosition(at);
            Seconds(1.5);  // the camera follows
            tagsSeen += TagsOnScreen(window);
            for (const std::string& fault : Covered(size + " " + where)) ADD_FAILURE() << fault;
        }
    EXPECT_GT(tagsSeen, 0) << "the check must see the tags somewhere";
}

// The overview while the loading screen lifts frames the whole hub, on a wide window as on a tall one:
// every building's and shop's sign whole on screen, and every pad and building under the view.
TEST_F(HubSigns, TheHubOverviewShowsEveryBuildingAndPadOnEachWindow) {
    ASSERT_GE(signs.size(), 5u) << "the bank, the fuel depot and the three shops";
    const std::pair<const char*, glm::vec3> places[] = {
        {"bank", HubTuning::kBankPosition},
        {"bank pad", HubTuning::kBankPadPosition},
        {"fuel depot", HubTuning::kFuelDepotPosition},
        {"upgrades pad", HubTuning::kUpgradePadPosition},
        {"vehicles pad", HubTuning::kVehicleShopPadPosition - glm::vec3(HubTuning::kShopPadRadius, 0, 0)},
        {"weapons pad", HubTuning::kWeaponsShopPadPosition + glm::vec3(HubTuning::kShopPadRadius, 0, 0)},
    };
    for (const glm::vec2& window : kWindows) {
        const std::string size = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(window));
        UiSystem::Get().SetScreenSize(window);
        Frames(2);
        for (const GameObject* sign : signs) {
            const Box box = BoundsOf(*sign);
            EXPECT_TRUE(box.low.x >= 0.0f && box.low.y >= 0.0f && box.high.x <= window.x && box.high.y <= window.y)
                << size << ": " << NameOf(*sign) << " spans " << box.low.x << "," << box.low.y << " to " << box.high.x
                << "," << box.high.y;
        }
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        for (const auto& [name, at] : places) {
            const glm::vec3 screen = camera->WorldToScreenPoint(at);
            EXPECT_TRUE(screen.z > 0.0f && screen.x >= 0.0f && screen.x <= window.x && screen.y >= 0.0f &&
                        screen.y <= window.y)
                << size << ": the " << name << " shows at " << screen.x << "," << screen.y;
        }
    }
}

}  // namespace
}  // namespace korvex::test
