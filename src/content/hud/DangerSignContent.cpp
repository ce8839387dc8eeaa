/*
 * Registers a builder for the danger sign under its template path. When run, the builder assembles
 * a disc, a skull and an arrow under one root, then hands them to a BackToHubPointer. No target is
 * set here, and the build scope stays open until the pointer has its references.
 */
#include "content/hud/DangerSignContent.h"

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "levels/BackToHubPointer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace korvex {

namespace {

constexpr glm::vec2 kSignSize{150.0f, 150.0f};
// The disc's radius is 75 and the arrow is 60 wide, so the arrow spans 68 to 128 from the centre
// and overlaps the rim by 7.
constexpr float kArrowOrbit = 98.0f;  // reference pixels from the disc's centre to the arrow's
constexpr float kHudBand = 580.0f;    // reference pixels under the top edge kept for the HUD column
constexpr glm::vec4 kDanger{0.92f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kDisc{0.14f, 0.04f, 0.04f, 0.85f};

GameObject* BuildDangerSign(Transform* parent) {
    using namespace HudWidgets;
    BuildScope build;
    if (!parent) {  // taken on its own (the pool): a canvas of its own to lay out in
        GameObject* canvas = GameObject::Create("Danger Sign Canvas");
        canvas->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        canvas->AddComponent<UiCanvas>();
        // The canvas only becomes the parent; the caller still gets the sign itself.
        parent = &canvas->transform;
    }
    GameObject* root = Element("Danger Warning Sign", *parent, UiAnchor::BottomLeft, {0, 0}, kSignSize);
    auto* rect = root->GetComponent<UiRect>();
    // With a central pivot, a position measured from the bottom-left corner places the middle of
    // the sign.
    rect->SetPivot({0.5f, 0.5f});
    UiImage* disc = Image("Disc", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDisc, UiIcon::None, kSignSize.x * 0.5f);
    disc->borderColor = kDanger;
    disc->borderWidth = 8.0f;
    UiImage* skull = Image("Skull", root->transform, UiAnchor::Center, {0, 0}, {88, 88}, kDanger, UiIcon::Skull);
    skull->iconDetailColor = Palette::kInk;
    // An empty, zero-sized pivot at the disc's centre. Turning it carries the offset arrow around
    // the disc and keeps it pointing outward.
    GameObject* arrowPivot = Element("Arrow", root->transform, UiAnchor::Center, {0, 0}, {0, 0});
    UiImage* arrow = Image("Arrow Image", arrowPivot->transform, UiAnchor::Center, {kArrowOrbit, 0}, {60, 60}, kDanger,
                           UiIcon::Arrow);
    arrow->iconDetailColor = Palette::kInk;

    auto* pointer = root->AddComponent<BackToHubPointer>();
    pointer->doesntMatterIfInHub = true;
    pointer->targetGivenByOwner = true;
    pointer->topClearance = kHudBand;
    pointer->pointerRectTransform = rect;
    pointer->arrow = arrowPivot->GetComponent<UiRect>();
    pointer->arrowImage = arrow;
    pointer->homeImage = skull;
    pointer->additionalImagesToDisable = {&disc->gameObject()};
    // Looked up when a sign is built, not when the template is registered.
    pointer->inHubArea = &GameCells::Get().inHubArea;
    return root;
}

}  // namespace

void RegisterDangerSignTemplate() { Engine::Get().Templates().Register(kDangerSignTemplate, &BuildDangerSign); }

}  // namespace korvex
