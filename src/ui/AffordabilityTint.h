#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace korvex {

class IntScriptableData;
class UiButton;

/// Colours a price button by whether the bank can pay it: while shown, and on every change of the
/// banked cash.
class AffordabilityTint : public Component {
public:
    // Authored
    int price = 0;
    glm::vec4 enoughColor{0.25f, 0.75f, 0.30f, 1.0f};
    glm::vec4 shortColor{0.62f, 0.26f, 0.24f, 1.0f};

    // Scene references and cells
    UiButton* button = nullptr;
    IntScriptableData* cash = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CashChanged(const int& banked);
};

}  // namespace korvex
