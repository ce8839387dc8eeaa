/*
 * Makes one warning sign from a template and ties its visibility to this component's. Awake builds
 * it, OnEnable and OnDisable show and hide it, and OnDestroy takes it along. Each of them looks
 * the sign up through its handle first, so a sign that was never made or is already gone is simply
 * skipped.
 */
#include "ui/DangerNotification.h"

#include "levels/BackToHubPointer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TemplateRegistry.h"
#include "ui/UIManager.h"

namespace korvex {

void DangerNotification::Awake() {
    if (!warningSignGO) MakeSign();
}

void DangerNotification::MakeSign() {
    // Both checks come before anything is stored, so a failure leaves the handles as they were and
    // costs only a log line.
    UIManager* manager = UIManager::instance;
    if (!manager) {
        Log::Write("DangerNotification \"" + gameObject().Name() + "\": no UIManager in the scene; no warning sign");
        return;
    }
    TemplateRegistry& templates = Engine::Get().Templates();
    if (!templates.Exists(warningSignUIPrefab)) {
        Log::Write("DangerNotification \"" + gameObject().Name() + "\": warning sign template \"" +
                   warningSignUIPrefab + "\" does not exist; no warning sign");
        return;
    }
    uiManager = manager;
    Transform& parent = manager->transform();
    // The quaternion is given w first, so this is no rotation.
    GameObject* sign = templates.Instantiate(warningSignUIPrefab, parent.Position(),
                                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent);
    warningSignGO = sign;
    // Without a pointer in the template the sign still shows, but is given no target.
    if (BackToHubPointer* pointer = Pointer()) pointer->targetObject = &gameObject();
}

BackToHubPointer* DangerNotification::Pointer() const {
    GameObject* sign = warningSignGO.Get();
    return sign ? sign->GetComponentInChildren<BackToHubPointer>(true) : nullptr;
}

void DangerNotification::OnEnable() {
    if (GameObject* sign = warningSignGO.Get()) sign->SetActive(true);
}

void DangerNotification::OnDisable() {
    if (GameObject* sign = warningSignGO.Get()) sign->SetActive(false);
}

void DangerNotification::OnDestroy() {
    // A scene unload may already have the sign going with the interface manager's object.
    if (GameObject* sign = warningSignGO.Get(); sign && !sign->IsBeingDestroyed()) Destroy(sign);
}

}  // namespace korvex
