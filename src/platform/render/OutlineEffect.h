#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

/// The outline of every renderer on this object and below, in one front colour instead of each
/// material's "_OutlineColor". Switching it off gives the materials' colours back. Alpha 0 hides
/// the outline.
class OutlineEffect : public Component {
public:
    glm::vec4 frontColor{0.0f, 0.0f, 0.0f, 1.0f};

    void OnEnable() override;
};

}  // namespace korvex
