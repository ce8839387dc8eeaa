#pragma once

namespace korvex {

class GameCells;
class GameObject;
class MoneyVacuum;
class SphereCollider;

struct MoneyVacuumParts {
    MoneyVacuum* vacuum = nullptr;
    /// Bind to the vehicle controller's `moneyVacuumColl`: it sizes the sphere per capacity level.
    SphereCollider* sphere = nullptr;
};

/// Builds the money attractor for `vehicle`: a root object (it detaches itself) that follows the
/// vehicle's position, with a kinematic body and a trigger sphere, and a "Money Target" point above
/// the vehicle where attracted bills fly. `moneyFull` and `collectMoneyEvent` come from `cells`.
MoneyVacuumParts BuildMoneyVacuum(GameObject& vehicle, GameCells& cells);

}  // namespace korvex
