#pragma once
#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {

/// A vehicle that is only a position: a controller that never wakes, installed as the instance
/// for the life of this object.
class StandInVehicle {
public:
    StandInVehicle() {
        object = GameObject::Create("Stand-in Vehicle");
        object->SetActive(false);
        KorvexController::instance = object->AddComponent<KorvexController>();
    }
    ~StandInVehicle() { KorvexController::instance = nullptr; }
    StandInVehicle(const StandInVehicle&) = delete;
    StandInVehicle& operator=(const StandInVehicle&) = delete;

    void MoveTo(const glm::vec3& position) { object->transform.SetPosition(position); }

private:
    GameObject* object = nullptr;
};

}  // namespace korvex::test
