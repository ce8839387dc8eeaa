/*
 * Gathers the counts from two sources: game events bump the tallies as they fire, and a hook at
 * the end of each frame samples steering and framing. Both feed one shared instance. Begin zeroes
 * the totals and subscribes; each further launch only subscribes again, so totals carry over while
 * the half-measured state of the previous launch is dropped.
 */
#include "app/RunStats.h"

#include <algorithm>
#include <optional>

#include "app/VehicleFraming.h"
#include "content/GameCells.h"
#include "content/vehicles/CameraTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"  // CameraBrain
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
    offscreenSeconds = 0.0f;
    launches = 1;
    Listen();
}

void RunStats::BeginNextLaunch() {
    ++launches;
    Listen();
}

void RunStats::Listen() {
    windowSeconds = 0.0f;
    overviewLeft = 0.0f;
    GameCells& cells = GameCells::Get();
    cells.killPlayer.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.ranOutOfGas.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.destroyedBossEvent.OnInvoked.Add(this, &RunStats::OnBossBeaten);
    cells.rematchBossDestroyedEvent.OnInvoked.Add(this, &RunStats::OnRematchBossBeaten);
    cells.cashBanked.OnInvoked.Add(this, &RunStats::OnCashBanked);
    cells.triggerUITransition.OnInvoked.Add(this, &RunStats::OnLoadingScreenLifted);
    // The hook keeps a bare pointer to this object, which holds across launches because Get hands
    // out one static instance.
    Engine::Get().AddHook(FramePhase::LateFrame, [this] {
        SampleDriving();
        SampleFraming();
    });
}

void RunStats::OnLoadingScreenLifted() {
    const Camera* main = Camera::Main();
    const CameraBrain* brain = main ? main->gameObject().GetComponent<CameraBrain>() : nullptr;
    // Without a camera brain there is no blend to wait for, and the hold time alone counts.
    overviewLeft = CameraTuning::kHubOverviewHoldAfterLoading + (brain ? brain->blendTime : 0.0f);
}

void RunStats::SampleFraming() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;
    // Runs down whether or not play is live; the frame that brings it to zero is still left out.
    if (overviewLeft > 0.0f) {
        overviewLeft = std::max(0.0f, overviewLeft - dt);
        return;
    }
    if (!VehicleFraming::PlayIsLive()) return;
    const std::optional<VehicleFraming::Shot> shot = VehicleFraming::VehicleShot();
    if (shot && !VehicleFraming::Framed(*shot)) offscreenSeconds += dt;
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
        // Letting go of the stick discards the unfinished window, so short taps below the window
        // length add nothing.
        windowSeconds = 0.0f;
        return;
    }
    const glm::vec3 position = vehicle->transform().Position();
    // Zero is only ever assigned, never reached by adding, so the exact comparison reliably means
    // no window is open.
    if (windowSeconds == 0.0f) windowStart = position;
    windowSeconds += dt;
    if (windowSeconds < kWindowSeconds) return;
    const float speed = glm::length(glm::vec2(position.x - windowStart.x, position.z - windowStart.z)) / windowSeconds;
    // The whole window counts, overshoot included: at 0.1 s a frame it closes at 0.3 s, and 0.12 m
    // covered gives 0.4 m/s, adding 0.3 s.
    if (speed < kStuckSpeed) stuckSeconds += windowSeconds;
    windowSeconds = 0.0f;
}

}  // namespace korvex
