#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace korvex {

/// Where the vehicle shows in the main camera's view, and when that must be the middle of the view.
///
/// Play is live when the game scene has a vehicle and a main camera and none of these holds: the
/// loading screen is up; a world change is under way (`loadingLevel`, from the request until half a
/// second after the reloaded scene started); the launch's hub overview holds and hands over (its hold
/// after the loading screen lifts plus one camera blend); the game clock stands (the world map, the
/// pause menu); an advert covers the screen; a screen has stopped the vehicle (the lose screen, a
/// shop, the survivor choice, a rewarded-video offer), which it frames its own way; or the main camera
/// blends from one view to another (0.6 s, as from a survivor's close-up back to the vehicle).
namespace VehicleFraming {

/// Share of the view's width and height between each edge and the middle box the vehicle must stay
/// in while play is live: 0.2 leaves the central 60 % of each axis.
inline constexpr float kEdgeShare = 0.2f;
/// Metres from the camera beyond which the vehicle shows too small to steer by, wherever it sits in
/// the view (the gameplay camera keeps it within about 40 m at the biggest load level).
inline constexpr float kFarthest = 60.0f;

/// Where the vehicle shows in the main camera's view.
struct Shot {
    /// 0..1 on each axis from the bottom-left corner (outside 0..1 off screen); a vehicle behind the
    /// camera reads as far off screen.
    glm::vec2 inView{0.0f};
    float distance = 0.0f;  // metres from the camera
};

/// The vehicle in the main camera's view now; nullopt with no vehicle or no camera.
std::optional<Shot> VehicleShot();

/// True when the shot shows the vehicle in the middle box and no farther than `kFarthest`.
bool Framed(const Shot& shot);

/// True when play is live by the rule above, apart from the launch's hub overview, which only the
/// caller that saw the loading screen lift can time.
bool PlayIsLive();

}  // namespace VehicleFraming

}  // namespace korvex
