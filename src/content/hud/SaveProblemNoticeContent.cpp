#include "content/hud/SaveProblemNoticeContent.h"

#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "ui/SaveProblemNotice.h"

namespace korvex {

namespace {
constexpr glm::vec4 kWarningRed{0.72f, 0.16f, 0.14f, 0.92f};
}  // namespace

SaveProblemNotice* BuildSaveProblemNotice(Transform& hud) {
    using namespace HudWidgets;
    GameObject* root = Element("Save Problem", hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    // Low on the screen and left of the resting stick: clear of the cash panels and the progress bar.
    GameObject* notice = Element("Notice", root->transform, UiAnchor::BottomLeft, {500, 330}, {860, 150});
    Image("Backdrop", notice->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kWarningRed, UiIcon::None, 36.0f);
    Label("Title", notice->transform, UiAnchor::TopStretch, {0, -10}, {-40, 64}, 50.0f, Palette::kPaper)
        ->SetText("Progress is not being saved");
    TextLabel* detail =
        Label("Detail", notice->transform, UiAnchor::BottomStretch, {0, 14}, {-40, 48}, 36.0f, Palette::kTitleYellow);
    notice->SetActive(false);
    auto* watcher = root->AddComponent<SaveProblemNotice>();
    watcher->notice = notice;
    watcher->detail = detail;
    return watcher;
}

}  // namespace korvex
