#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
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

/// The hub as the real game scene builds it, seen through the gameplay camera with the vehicle at
/// its start: every shop or building sign must leave each tile's price tag readable.
class HubSigns : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        AdService::Instance().Reset({});
        GameServices::InstallHooks();
        // What the window does: world canvases sit where the main camera sees their anchor.
        UiSystem::Get().SetWorldToScreen([](const glm::vec3& world) -> std::optional<glm::vec2> {
            Camera* camera = Camera::Main();
            if (!camera) return std::nullopt;
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            if (screen.z <= 0.0f) return std::nullopt;
            return glm::vec2(screen);
        });
        GameContent::Install();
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
    std::vector<GameObject*> tags, signs;
};

TEST_F(HubSigns, NoSignCoversATilesPriceTagFromTheGameplayCameraAtTheStart) {
    ASSERT_EQ(tags.size(), 2u) << "both tiles' price tags";
    ASSERT_GE(signs.size(), 5u) << "the bank, the fuel depot and the three shops";
    for (const glm::vec2& window : kWindows) {
        const std::string size = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(window));
        UiSystem::Get().SetScreenSize(window);
        Seconds(2.0);  // the camera settles behind the vehicle at its start
        for (const GameObject* tag : tags)
            for (const GameObject* sign : signs)
                EXPECT_FALSE(BoundsOf(*sign).Overlaps(BoundsOf(*tag)))
                    << size << ": " << NameOf(*sign) << " covers " << NameOf(*tag);
    }
}

}  // namespace
}  // namespace korvex::test
