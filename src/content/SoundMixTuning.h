#pragma once

// How the game's sound sits together: where it is heard from, how loud each running layer is, and
// the headroom that keeps a dense fight under full scale.
namespace korvex::SoundMixTuning {

/// The listener rides on the main camera, 24..34 m from the vehicle: what happens at the vehicle
/// sounds at full level, a fight across the screen a little quieter, panned to its side.
inline constexpr float kReferenceDistance = 30.0f;  // metres
inline constexpr float kRolloff = 1.0f;
inline constexpr float kMaxDistance = 160.0f;  // metres

/// Every voice together: the limiter behind it catches what is left.
inline constexpr float kMasterVolume = 0.6f;
/// The splats, the most frequent sound: four kills in one frame start four thumps in phase.
inline constexpr float kSplatVolume = 0.5f;

/// The engine: idling low when the vehicle stands, revving toward the top of the speed list.
inline constexpr float kEngineIdlePitch = 0.7f;
inline constexpr float kEngineFullPitch = 1.5f;
inline constexpr float kEngineIdleVolume = 0.12f;
inline constexpr float kEngineFullVolume = 0.45f;
inline constexpr float kEngineFullSpeed = 16.0f;  // metres per second
inline constexpr float kEngineResponse = 5.0f;    // per second

/// The saws: a quiet whine spinning free, a loud low bite with zombies on the blades.
inline constexpr float kSawIdleVolume = 0.05f;
inline constexpr float kSawBiteVolume = 0.9f;
inline constexpr float kSawIdlePitch = 1.15f;
inline constexpr float kSawBitePitch = 1.0f;
inline constexpr int kSawFullBiteZombies = 3;
inline constexpr float kSawAttack = 25.0f;  // per second
inline constexpr float kSawRelease = 6.0f;  // per second

}  // namespace korvex::SoundMixTuning
