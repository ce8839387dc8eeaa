#include "vehicle/FollowTarget.h"

namespace korvex {

void FollowTarget::Update() {
    if (GameObject* followed = target.Get()) transform().SetPosition(followed->transform.Position());
}

}  // namespace korvex
