/*
 * Copies the main camera's rotation onto its object in LateUpdate, through a handle taken once in
 * Awake and tested at each use.
 */
#include "ui/FaceCamera.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

namespace korvex {

void FaceCamera::Awake() {
    cam = Camera::Main();
    if (!cam) Log::Write("FaceCamera on \"" + gameObject().Name() + "\": no main camera; the sign keeps its turn");
}

void FaceCamera::LateUpdate() {
    if (Camera* camera = cam.Get()) transform().SetRotation(camera->transform().Rotation());
}

}  // namespace korvex
