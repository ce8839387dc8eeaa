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
    // In the lower left corner, just over the ad banner: clear of the vehicle, the stick, the drive
    // hint and the panels, on a wide window and a tall one.
    GameObject* notice = Element("Notice", root->transform, UiAnchor::BottomLeft, {24, 100}, {700, 130});
    Image("Backdrop", notice->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kWarningRed, UiIcon::None, 30.0f);
    Label("Title", notice->transform, UiAnchor::TopStretch, {0, -8}, {-36, 56}, 44.0f, Palette::kPaper)
        ->SetText("Progress is not being saved");
    TextLabel* detail = Label("Detail", notice->transform, UiAnchor::BottomStretch, {0, 12}, {-36, 44}, 32.0f,
                              Palette::kTitleYellow);
    notice->SetActive(false);
    auto* watcher = root->AddComponent<SaveProblemNotice>();
    watcher->notice = notice;
    watcher->detail = detail;
    return watcher;
}

}  // namespace korvex
