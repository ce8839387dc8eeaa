#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Camera;

/// Keeps a flat sign in the world turned to the camera: after each frame's updates its forward is the
/// camera's forward (and its up the camera's up), so it always reads face-on. The camera is the main
/// one when the sign is made; if that camera goes, the sign stays as it was turned last.
class FaceCamera : public Component {
public:
    Ref<Camera> cam;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace korvex
