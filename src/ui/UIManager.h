#pragma once
#include "platform/Component.h"

namespace korvex {

/// The interface's manager: one per play scene, reached through `instance`. Its object is the
/// parent of the warning signs that point at dangerous objects off screen.
class UIManager : public Component {
public:
    static UIManager* instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace korvex
