#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace korvex {

/// The creative console as gameplay reads it: plain switches that recordings flip at run time,
/// and the two materials of the black-and-white zombie look. One per play scene.
class UAConsoleController : public Component {
public:
    /// The controller of the play scene; readers use it without testing for its absence.
    static UAConsoleController* instance;

    // Switches read by gameplay
    /// A dying basic zombie shows the plus-one pop-up above itself.
    bool spawnPlusOneOnDeath = false;
    /// Dying zombies drop no gas can.
    bool turnOffGasCans = false;
    /// Dying zombies drop no rewarded-video pickup.
    bool turnOffRVPickups = false;
    /// Level sections stop hiding and showing their zombies by distance.
    bool turnOffZombieCulling = false;

    // The black-and-white look
    std::shared_ptr<Material> blackMat;
    std::shared_ptr<Material> whiteMat;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace korvex
