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
    bossesBeaten = 0;
    rematchBossesBeaten = 0;
    banked = 0;
    stuckSeconds = 0.0f;
    launches = 1;
    Listen();
}

void RunStats::BeginNextLaunch() {
    ++launches;
    Listen();
}

void RunStats::Listen() {
    windowSeconds = 0.0f;
    GameCells& cells = GameCells::Get();
    cells.killPlayer.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.ranOutOfGas.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.destroyedBossEvent.OnInvoked.Add(this, &RunStats::OnBossBeaten);
    cells.rematchBossDestroyedEvent.OnInvoked.Add(this, &RunStats::OnRematchBossBeaten);
    cells.cashBanked.OnInvoked.Add(this, &RunStats::OnCashBanked);
    Engine::Get().AddHook(FramePhase::LateFrame, [this] { SampleDriving(); });
}

// Physics steps at its own rate, so some frames move the car not at all and the next ones twice:
// the speed is judged over a window of frames, never from one frame.
void RunStats::SampleDriving() {
    KorvexController* vehicle = KorvexController::instance;
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;  // paused: nobody is driving
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    const Joystick* stick = Joystick::instance;
    const bool steering = vehicle && driving && driving->canWalk && stick &&
                          glm::length(stick->Direction()) >= kHeldStick;
    if (!steering) {
        windowSeconds = 0.0f;
        return;
    }
    const glm::vec3 position = vehicle->transform().Position();
    if (windowSeconds == 0.0f) windowStart = position;
    windowSeconds += dt;
    if (windowSeconds < kWindowSeconds) return;
    const float speed = glm::length(glm::vec2(position.x - windowStart.x, position.z - windowStart.z)) / windowSeconds;
    if (speed < kStuckSpeed) stuckSeconds += windowSeconds;
    windowSeconds = 0.0f;
}

}  // namespace korvex
