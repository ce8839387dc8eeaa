#pragma once
#include <glm/glm.hpp>

#include "platform/Object.h"

namespace korvex {

/// Counts what a run's summary reports beyond the saved state: how often the run stopped, how long
/// the vehicle sat stuck while the player steered, and how long the view lost it during play.
class RunStats : public Object {
public:
    static RunStats& Get();
    /// Starts counting from zero, listens to the game's run-stopping events and samples the vehicle
    /// at the end of every frame.
    void Begin();
    /// The game was quit and started again in the same run: the counts go on over both launches, and
    /// the listening starts again on the fresh cells and engine.
    void BeginNextLaunch();
    /// Launches in the run, 1 from Begin.
    int Launches() const { return launches; }
    int Deaths() const { return deaths; }
    /// Bosses of the newest unlocked world killed (each unlocked the next world).
    int BossesBeaten() const { return bossesBeaten; }
    /// Bosses of rematch rounds killed (each won its world's round).
    int RematchBossesBeaten() const { return rematchBossesBeaten; }
    /// Cash the vehicle put into the bank over the run, whatever was spent of it since.
    long long Banked() const { return banked; }
    /// Game seconds in which the stick was held but the vehicle moved slower than `kStuckSpeed`, judged
    /// over windows of `kWindowSeconds` of steering.
    float StuckSeconds() const { return stuckSeconds; }
    /// Game seconds in which play was live but the view did not frame the vehicle (the rule and the
    /// box are VehicleFraming's).
    float OffscreenSeconds() const { return offscreenSeconds; }

    static constexpr float kStuckSpeed = 0.5f;  // metres per second over the ground
    static constexpr float kHeldStick = 0.2f;   // stick deflection, 0..1, that counts as steering
    static constexpr float kWindowSeconds = 0.25f;  // the speed is judged over this much steering

private:
    RunStats() : Object("Run Stats") {}
    void OnRunStopped() { ++deaths; }
    void OnBossBeaten() { ++bossesBeaten; }
    void OnRematchBossBeaten() { ++rematchBossesBeaten; }
    void OnCashBanked(const int& amount) { banked += amount; }
    void SampleDriving();
    void SampleFraming();
    void OnLoadingScreenLifted();
    void Listen();

    int launches = 0;
    int deaths = 0;
    int bossesBeaten = 0;
    int rematchBossesBeaten = 0;
    long long banked = 0;
    float stuckSeconds = 0.0f;
    float windowSeconds = 0.0f;  // steering time in the window being measured; 0 = none open
    glm::vec3 windowStart{0.0f};  // where the car stood when the window opened
    float offscreenSeconds = 0.0f;
    float overviewLeft = 0.0f;  // game seconds the launch's hub overview still holds or hands over
};

}  // namespace korvex
