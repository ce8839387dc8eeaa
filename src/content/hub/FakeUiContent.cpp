/*
 * Adds one switch object under the hub's root and hands it the shared flag, the pads to turn off
 * and the weapons sign's label.
 */
#include "content/hub/FakeUiContent.h"

#include "console/DeactivateIfFakeUICreative.h"
#include "content/GameCells.h"
#include "content/hub/HubContent.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

void BuildFakeUiSwitch(const HubParts& hub, GameCells& cells) {
    auto* fake = GameObject::Create("Fake UI Switch", &hub.root->transform)->AddComponent<DeactivateIfFakeUICreative>();
    fake->fakeUIEnabled = &cells.fakeUIEnabled;
    // Pads that were not built are skipped, so the list may hold fewer than two entries.
    for (Transform* pad : {hub.upgradePad, hub.vehicleShopPad})
        if (pad) fake->disableWhenFakeUIEnabled.emplace_back(&pad->gameObject());
    // Without a weapons pad, or a "Text" object below it, the label is left unassigned.
    if (Transform* text = hub.weaponsShopPad ? hub.weaponsShopPad->FindDeep("Text") : nullptr)
        fake->weaponsText = text->gameObject().GetComponent<TextLabel>();
}

}  // namespace korvex
