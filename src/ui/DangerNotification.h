#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class BackToHubPointer;
class GameObject;
class UIManager;

/// Puts a warning sign on the interface that points at this dangerous object while it is off
/// screen (a charger winding up, the boss). The sign is made once, under the interface manager's
/// object, and shown while this object is active. Both handles are weak: the manager's object (and
/// the sign with it) may go first, or this object may, in either order.
class DangerNotification : public Component {
public:
    // Authored
    /// Template path of the sign; it carries a BackToHubPointer.
    std::string warningSignUIPrefab;

    // Run-time state
    Ref<GameObject> warningSignGO;
    Ref<UIManager> uiManager;  // taken when the sign is made

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The sign's pointer, or nullptr when there is no sign.
    BackToHubPointer* Pointer() const;

private:
    void MakeSign();
};

}  // namespace korvex
