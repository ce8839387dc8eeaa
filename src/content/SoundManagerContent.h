#pragma once

namespace korvex {

class GameObject;
class SoundLibrary;
class Transform;

/// Template path of the pooled sound object (an AudioSource plus an SFX that returns itself).
inline constexpr const char* kSoundObjectTemplate = "Audio/SFX";

/// Registers the pooled sound object's template; again after every Engine::Reset.
void RegisterSoundTemplates();

/// The scene's sound manager with every clip from `library`, reading the catalogue's soundOn cell;
/// a listener on that cell keeps the manager's cached setting current. Registers the sound object
/// template when it is missing, since the manager fills the pool as it is created.
GameObject* BuildSoundManager(const SoundLibrary& library, Transform* parent);

/// The looping horde ambience: it starts with the level (or when loading finishes) and falls
/// silent when few zombies are left; listeners on the loading and kill-count cells drive it.
/// Scene events that should silence it earlier call its ControlZombieHordeSFX::StopSound.
GameObject* BuildZombieHordeSound(const SoundLibrary& library, Transform* parent);

/// A background ambience loop that starts whenever it is shown, if sound is on.
GameObject* BuildBackgroundAmbience(const SoundLibrary& library, Transform* parent);

/// The vehicle's running sounds, on a child of `vehicle` and heard from it: the engine, following
/// its driving controller's speed, and the saws, biting while the front detector lists zombies.
GameObject* BuildVehicleSounds(const SoundLibrary& library, GameObject& vehicle);

/// The scene's ears on `mainCamera`, with the authored fall-off, and the master volume.
void BuildSoundListener(GameObject& mainCamera);

}  // namespace korvex
