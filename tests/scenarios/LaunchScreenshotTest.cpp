#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "app/HeadlessLoop.h"
#include "content/GameContent.h"
#include "content/vehicles/SawTuning.h"
#include "economy/SaveKeys.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // y counted from the bottom, as the interface counts it.
    glm::ivec3 At(int x, int yFromBottom) const {
        const unsigned char* p = pixels.get() + ((height - 1 - yFromBottom) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

/// Runs the game in a window for `frames` frames on the save in `folder`, with `flags` added, and
/// loads the screenshot it writes.
Picture Screenshot(int frames, const StoreTempFolder& folder, const std::string& flags = {}) {
    std::filesystem::path png = folder / "shot.png";
    std::string command = "KORVEX_DATA_DIR='" + folder.Path().string() + "' '" KORVEX_EXECUTABLE "' " + flags +
                          " --screenshot '" + png.string() + "' --frames " + std::to_string(frames) +
                          " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(png.string().c_str(), &picture.width, &picture.height, &channels, 3));
    return picture;
}

Picture Screenshot(int frames) { return Screenshot(frames, StoreTempFolder()); }

class LaunchScreenshots : public EngineFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (the test script provides Xvfb)";
        EngineFixture::SetUp();
    }
};

int Distance(const glm::ivec3& a, const glm::ivec3& b) {
    glm::ivec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

TEST_F(LaunchScreenshots, TheLoadingBarsColourFillsTheShareOfItsRectangleThatTheBarHasReached) {
    constexpr int kFrames = 150;
    // The same run headless: the fill it reaches and where the bar lies on a 1280 x 720 screen.
    UiSystem::Get().SetScreenSize({kWidth, kHeight});
    GameContent::Install();
    Engine::Get().Scenes().LoadScene(GameContent::kLoadingScene);
    HeadlessLoop::Run(kFrames);
    GameObject* barObject = GameObject::Find("Bar");
    ASSERT_NE(barObject, nullptr);
    const float fill = barObject->GetComponent<FillImage>()->FillAmount();
    const UiFrame frame = UiSystem::Get().FrameOf(*barObject);
    ASSERT_GT(fill, 0.1f);
    ASSERT_LT(fill, 0.9f);

    Picture picture = Screenshot(kFrames);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    ASSERT_EQ(picture.width, kWidth);
    glm::vec2 lowerLeft, upperRight;
    frame.ScreenBounds(lowerLeft, upperRight);
    const int row = static_cast<int>((lowerLeft.y + upperRight.y) * 0.5f);
    const int left = static_cast<int>(lowerLeft.x) + 2, right = static_cast<int>(upperRight.x) - 2;
    // The two ends of the bar show its two colours; every pixel between is nearer one of them.
    const glm::ivec3 filled = picture.At(left + 12, row), empty = picture.At(right - 12, row);
    ASSERT_GT(Distance(filled, empty), 120) << "the bar shows one colour only: a blank frame?";
    int filledPixels = 0;
    for (int x = left; x < right; ++x)
        if (Distance(picture.At(x, row), filled) < Distance(picture.At(x, row), empty)) ++filledPixels;
    EXPECT_NEAR(static_cast<float>(filledPixels) / (right - left), fill, 0.04f);
}

TEST_F(LaunchScreenshots, AfterTheLoadingScreenTheGameShowsSkyAboveAndGroundBelow) {
    Picture picture = Screenshot(500);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    // The HUD covers parts of the top and the banner the bottom edge, so sample rows clear of them.
    int sky = 0, ground = 0, samples = 0;
    for (int x = 0; x < picture.width; x += 8) {
        ++samples;
        glm::ivec3 top = picture.At(x, picture.height - 5);
        glm::ivec3 low = picture.At(x, picture.height / 5);
        if (top.z > top.x + 20 && top.z > 150) ++sky;        // bright blue
        if (low.y > low.z + 20 && low.y > 100) ++ground;     // grass or dirt
    }
    EXPECT_GT(sky, samples * 7 / 10);
    EXPECT_GT(ground, samples * 7 / 10);
}

// The amethyst blade of the top saw quality: nothing else on a fresh car in the first level is purple.
bool IsAmethyst(const glm::ivec3& c) { return c.z > 150 && c.x > c.y + 50 && c.z > c.y + 80 && c.x < c.z + 20; }
// The car's teal paint of speed level 0, lit or in shade, not the grass, the glass or the water.
bool IsCarTeal(const glm::ivec3& c) { return c.x < 100 && c.y > 120 && c.z > 100 && c.y + 20 >= c.z && c.y > c.x + 80; }

TEST_F(LaunchScreenshots, OutInTheLevelTheSawBladesSpinAtTheCarsNose) {
    const StoreTempFolder folder;
    {
        KeyValueStore store(folder.Path());
        store.SetInt(SaveKeys::kSawQualityLevel, SawTuning::kQualityLevels - 1);
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);  // a player past the tutorial: no step pauses the drive
    }
    // By then the autopilot has driven from the hub road into the level and is sawing through it.
    Picture picture = Screenshot(1500, folder, "--autopilot --seed 1");
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    // The camera aims ahead of the car, which sits below the middle of the screen; look around it,
    // clear of the HUD and the banner.
    glm::vec2 blade(0.0f), car(0.0f);
    int bladePixels = 0, carPixels = 0;
    for (int y = picture.height / 10; y < picture.height * 3 / 4; ++y)
        for (int x = picture.width / 3; x < picture.width * 2 / 3; ++x) {
            const glm::ivec3 c = picture.At(x, y);
            if (IsAmethyst(c)) {
                blade += glm::vec2(x, y);
                ++bladePixels;
            }
            if (IsCarTeal(c)) {
                car += glm::vec2(x, y);
                ++carPixels;
            }
        }
    ASSERT_GT(carPixels, 500) << "no car in the middle of the screen";
    ASSERT_GT(bladePixels, 40) << "no saw blade near the car";
    // The blade sits at one end of the car, not under it.
    const float apart = glm::distance(blade / static_cast<float>(bladePixels), car / static_cast<float>(carPixels));
    EXPECT_GT(apart, 30.0f);
    EXPECT_LT(apart, 200.0f);
}

}  // namespace
}  // namespace korvex::test
