#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotFixture.h"
#include "content/GameCells.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UiButton.h"

namespace korvex::test {
namespace {

/// Opens a shop as its pad does, `openAt` frames in, and taps one of its buttons `tapAt` frames in.
class ShopVisit : public Component {
public:
    ScriptableEvent* opening = nullptr;
    std::string tapped;  // a button's object name
    uint64_t openAt = 0, tapAt = 0;
    void Update() override {
        if (!opened && Time::FrameCount() >= openAt) {
            opened = true;
            opening->Invoke();
        }
        if (!done && Time::FrameCount() >= tapAt) {
            done = true;
            if (GameObject* button = GameObject::Find(tapped)) button->GetComponent<UiButton>()->Click();
        }
    }

private:
    bool opened = false, done = false;
};

struct ShotCase {
    const char* name;
    ScriptableEvent GameCells::*opening;
    const char* tapped;  // the price button tapped
    int width, height;
};

void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

const ShotCase kShots[] = {
    {"garage_tapping_the_bike", &GameCells::openGaragePanelEvent, "Buy Motorbike", 1280, 720},
};

class ShopScreenshot : public ScreenshotFixture, public ::testing::WithParamInterface<ShotCase> {};

// The shop drawn in a real window on a new player's save: a tap on a price the bank cannot pay
// flashes it red. KORVEX_SHOP_SHOTS names a folder to keep the pictures in, to look at.
TEST_P(ShopScreenshot, IsDrawnAndARefusedTapFlashesThePriceRed) {
    const ShotCase& c = GetParam();
    OpenSave();
    auto* visit = Launch("Shop Visitor")->AddComponent<ShopVisit>();
    constexpr int kOpenFrame = 520;  // past the loading screen
    constexpr int kTapFrame = kOpenFrame + 40;
    visit->opening = &(GameCells::Get().*c.opening);
    visit->tapped = c.tapped;
    visit->openAt = kOpenFrame;
    visit->tapAt = kTapFrame;
    const char* keep = std::getenv("KORVEX_SHOP_SHOTS");
    const std::string png = (keep ? std::string(keep) + "/" : folder.Path().string() + "/") + c.name + ".png";
    ASSERT_EQ(RunAndShoot(kTapFrame + 6, png, c.width, c.height), 0);  // the flash is still strong

    const Picture picture(png);
    ASSERT_TRUE(picture.pixels) << "no screenshot was written";
    const int flash = picture.Count([](const unsigned char* p) { return p[0] > 200 && p[1] < 70 && p[2] < 70; });
    EXPECT_GT(flash, 1500) << "the refused price flashes red";
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopScreenshot, ::testing::ValuesIn(kShots));

}  // namespace
}  // namespace korvex::test
