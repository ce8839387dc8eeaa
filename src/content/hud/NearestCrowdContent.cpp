#include "content/hud/NearestCrowdContent.h"

#include <string>

#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "levels/NearestCrowdPointer.h"
#include "levels/UpdateSectionCounts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiShapePlacement.h"

namespace korvex {

namespace {

using namespace HudWidgets;

// Reference pixels of the 1080 x 1920 canvas.
constexpr glm::vec2 kPointerSize{150.0f, 150.0f};
constexpr float kHudBand = 580.0f;  // reference pixels from the top edge to the pointer's centre: clear of the HUD column
constexpr float kArrowOrbit = 96.0f;
constexpr float kRouteCornerReach = 6.0f;  // metres: a route corner this near the vehicle is passed  // from the disc's centre to the arrow's
constexpr glm::vec4 kDisc{0.16f, 0.06f, 0.06f, 0.80f};
constexpr glm::vec4 kCrowdRed{0.95f, 0.30f, 0.25f, 1.0f};

// The section counts: a grid of pills under the kill count at the top centre, clear of the pads'
// and buildings' labels the hub shows down the sides.
constexpr int kCountRows = 6;  // more sections than the first world's four, for later worlds
constexpr int kCountColumns = 2;
constexpr glm::vec2 kPanelPosition{0.0f, -322.0f};          // from the top centre, landscape
constexpr glm::vec2 kPanelPositionPortrait{0.0f, -452.0f};  // under the portrait kill count
constexpr glm::vec2 kPillSize{320.0f, 44.0f};
constexpr float kPillGap = 8.0f;
constexpr float kCountFont = 28.0f;
constexpr glm::vec4 kClearedGrey{0.62f, 0.64f, 0.66f, 1.0f};

NearestCrowdPointer* BuildPointer(Transform& hud) {
    GameObject* root = Element("Nearest Crowd Pointer", hud, UiAnchor::BottomLeft, {0, 0}, kPointerSize);
    auto* rect = root->GetComponent<UiRect>();
    rect->SetPivot({0.5f, 0.5f});
    UiImage* disc = Image("Disc", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDisc, UiIcon::None,
                          kPointerSize.x * 0.5f);
    disc->borderColor = kCrowdRed;
    disc->borderWidth = 6.0f;
    UiImage* skull =
        Image("Skull", root->transform, UiAnchor::Center, {0, 0}, {84, 84}, kCrowdRed, UiIcon::Skull);
    skull->iconDetailColor = Palette::kInk;
    GameObject* arrowPivot = Element("Arrow", root->transform, UiAnchor::Center, {0, 0}, {0, 0});
    UiImage* arrow = Image("Arrow Image", arrowPivot->transform, UiAnchor::Center, {kArrowOrbit, 0}, {56, 56},
                           kCrowdRed, UiIcon::Arrow);
    arrow->iconDetailColor = Palette::kInk;

    auto* pointer = root->AddComponent<NearestCrowdPointer>();
    pointer->topClearance = kHudBand;
    pointer->cornerReach = kRouteCornerReach;
    pointer->pointerRectTransform = rect;
    pointer->arrow = arrowPivot->GetComponent<UiRect>();
    pointer->arrowImage = arrow;
    pointer->crowdImage = skull;
    pointer->additionalImagesToDisable = {&disc->gameObject()};
    return pointer;
}

// One dark pill per section, so that a world with fewer sections leaves no empty panel behind.
UpdateSectionCounts* BuildSectionCounts(Transform& hud) {
    constexpr int kLines = (kCountRows + kCountColumns - 1) / kCountColumns;
    const glm::vec2 size{kCountColumns * kPillSize.x + (kCountColumns - 1) * kPillGap,
                         kLines * kPillSize.y + (kLines - 1) * kPillGap};
    GameObject* panel = Element("Section Counts", hud, UiAnchor::Top, kPanelPosition, size);
    auto* shape = panel->AddComponent<UiShapePlacement>();
    shape->landscape = {UiAnchor::Top, kPanelPosition, size};
    shape->portrait = {UiAnchor::Top, kPanelPositionPortrait, size};
    auto* counts = panel->AddComponent<UpdateSectionCounts>();
    counts->nearestColor = kCrowdRed;
    counts->crowdColor = Palette::kPaper;
    counts->clearedColor = kClearedGrey;
    for (int i = 0; i < kCountRows; ++i) {
        const glm::vec2 at{(kPillSize.x + kPillGap) * static_cast<float>(i % kCountColumns),
                           -(kPillSize.y + kPillGap) * static_cast<float>(i / kCountColumns)};
        GameObject* row = Element("Row " + std::to_string(i + 1), panel->transform, UiAnchor::TopLeft, at, kPillSize);
        const float height = kPillSize.y;
        Image("Pill", row->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, height * 0.5f)
            ->SetAlpha(0.6f);
        const float icon = height * 0.7f;
        Image("Skull", row->transform, UiAnchor::Left, {height * 0.3f, 0}, {icon, icon}, Palette::kPaper, UiIcon::Skull)
            ->iconDetailColor = Palette::kInk;
        TextLabel* text = Label("Count", row->transform, UiAnchor::Stretch, {height * 0.6f, 0}, {-height * 1.6f, 0},
                                kCountFont, Palette::kPaper);
        text->alignX = TextAlignX::Left;
        counts->rows.push_back(row);
        counts->countTexts.push_back(text);
    }
    return counts;
}

}  // namespace

NearestCrowdHud BuildNearestCrowdHud(Transform& hudParent) {
    BuildScope build;
    NearestCrowdHud hud;
    hud.sectionCounts = BuildSectionCounts(hudParent);
    hud.pointer = BuildPointer(hudParent);
    hud.pointer->keepClearOf = {hud.sectionCounts->gameObject().GetComponent<UiRect>()};
    return hud;
}

}  // namespace korvex
