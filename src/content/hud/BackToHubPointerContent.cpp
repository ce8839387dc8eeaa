/*
 * Assembles the screen-edge pointer from a disc, two alternative icons and an orbiting arrow, then
 * hands the pieces to the components that drive it. BackToHubPointer receives the rect, arrow and
 * home icon; DepotPointerSwitch works on that same pointer and swaps in the fuel target and icon.
 * Both keep addresses of the caller's cells, which must outlive the pointer.
 */
#include "content/hud/BackToHubPointerContent.h"

#include "content/Palette.h"
#include "content/hub/HubContent.h"
#include "content/hud/HudWidgets.h"
#include "levels/BackToHubPointer.h"
#include "levels/DepotPointerSwitch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace korvex {

namespace {
constexpr glm::vec2 kPointerSize{170.0f, 170.0f};
// The disc's radius is 85 and the arrow is 64 wide, so the arrow covers 76 to 140 and overlaps the
// rim slightly.
constexpr float kArrowOrbit = 108.0f;  // reference pixels from the disc's centre to the arrow's
constexpr float kHudBand = 580.0f;  // reference pixels from the top edge to the pointer's centre: clear of the HUD column
constexpr glm::vec4 kDisc{0.10f, 0.12f, 0.16f, 0.80f};
constexpr glm::vec4 kHomeColor{1.0f, 0.84f, 0.20f, 1.0f};
}  // namespace

BackToHubPointer* BuildBackToHubPointer(Transform* hudParent, BoolScriptableData& inHubArea,
                                        BoolScriptableData& lowOnGas) {
    using namespace HudWidgets;
    BuildScope build;
    if (!hudParent) {
        GameObject* canvas = GameObject::Create("Pointer Canvas");
        canvas->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        canvas->AddComponent<UiCanvas>();
        // From here on both cases are alike: the pointer is built under whichever canvas
        // `hudParent` now names.
        hudParent = &canvas->transform;
    }
    GameObject* root = Element("Back To Hub Pointer", *hudParent, UiAnchor::BottomLeft, {0, 0}, kPointerSize);
    auto* rect = root->GetComponent<UiRect>();
    // With a centred pivot and a bottom-left anchor, the rect's position is the disc's centre
    // measured from the window's corner.
    rect->SetPivot({0.5f, 0.5f});
    // A corner radius of half the side, 85 of 170, turns the square into a circle.
    UiImage* disc = Image("Disc", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDisc, UiIcon::None, kPointerSize.x * 0.5f);
    disc->borderColor = kHomeColor;
    disc->borderWidth = 6.0f;
    UiImage* home = Image("Home", root->transform, UiAnchor::Center, {0, 0}, {96, 96}, kHomeColor, UiIcon::Home);
    UiImage* fuel = Image("Fuel", root->transform, UiAnchor::Center, {0, 0}, {96, 96}, kHomeColor, UiIcon::FuelCan);
    fuel->SetEnabled(false);  // shown instead of the home while the tank is low
    // A pivot of no size at the disc's centre. The arrow is offset along x inside it, so rotating
    // the pivot carries the arrow around the disc: at 0 degrees it is on the right, at 90 above.
    GameObject* arrowPivot = Element("Arrow", root->transform, UiAnchor::Center, {0, 0}, {0, 0});
    UiImage* arrow = Image("Arrow Image", arrowPivot->transform, UiAnchor::Center, {kArrowOrbit, 0}, {64, 64},
                           kHomeColor, UiIcon::Arrow);
    arrow->iconDetailColor = Palette::kInk;

    auto* pointer = root->AddComponent<BackToHubPointer>();
    pointer->getTargetByName = true;
    pointer->targetName = HubTemplates::kPointerTargetName;
    pointer->topClearance = kHudBand;
    pointer->pointerRectTransform = rect;
    pointer->arrow = arrowPivot->GetComponent<UiRect>();
    pointer->arrowImage = arrow;
    pointer->homeImage = home;
    // The disc is listed separately because the fields above cover just the arrow and the home
    // icon.
    pointer->additionalImagesToDisable = {&disc->gameObject()};
    pointer->inHubArea = &inHubArea;

    auto* depotSwitch = root->AddComponent<DepotPointerSwitch>();
    depotSwitch->pointer = pointer;
    depotSwitch->homeIcon = home;
    depotSwitch->fuelIcon = fuel;
    depotSwitch->lowOnGas = &lowOnGas;
    return pointer;
}

}  // namespace korvex
