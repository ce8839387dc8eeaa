#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;

/// A pop-up that, each time it is shown, rises from its object, faces the camera and shrinks away at the
/// end of the rise (the plus-one over a killed zombie).
class PopUpRise : public Component {
public:
    // Authored
    Ref<GameObject> body;     // the part that moves; a child of this object
    float riseHeight = 2.0f;  // metres
    float riseSeconds = 1.2f;
    float shrinkSeconds = 0.4f;  // at the end of the rise

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    glm::vec3 restPosition{0.0f};
    glm::vec3 restScale{1.0f};
};

}  // namespace korvex
