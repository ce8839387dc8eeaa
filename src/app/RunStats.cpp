#include "app/RunStats.h"

#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Joystick.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

RunStats& RunStats::Get() {
    static RunStats stats;
    return stats;
}

void RunStats::Begin() {
    deaths = 0;
    stuckSeconds = 0.0f;
    hasLastPosition = false;
    GameCells& cells = GameCells::Get();
    cells.killPlayer.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.ranOutOfGas.OnInvoked.Add(this, &RunStats::OnRunStopped);
    Engine::Get().AddHook(FramePhase::LateFrame, [this] { SampleDriving(); });
}

void RunStats::SampleDriving() {
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) {
        hasLastPosition = false;
        return;
    }
    const glm::vec3 position = vehicle->transform().Position();
    const glm::vec3 last = hasLastPosition ? lastPosition : position;
    lastPosition = position;
    hasLastPosition = true;
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;  // paused: nobody is driving
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    const Joystick* stick = Joystick::instance;
    if (!driving || !driving->canWalk || !stick || glm::length(stick->Direction()) < kHeldStick) return;
    const float speed = glm::length(glm::vec2(position.x - last.x, position.z - last.z)) / dt;
    if (speed < kStuckSpeed) stuckSeconds += dt;
}

}  // namespace korvex
