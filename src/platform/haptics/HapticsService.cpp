/*
 * Turns impact requests into SDL rumble on the first game controller that opens, and records each
 * request even when none is connected.
 */
#include "platform/haptics/HapticsService.h"

#include <SDL.h>

#include "platform/Log.h"

namespace korvex {

HapticsService& HapticsService::Instance() {
    static HapticsService service;
    return service;
}

void HapticsService::ConnectController() {
    // A controller already open is kept, so repeated calls do not open a second handle.
    if (controller || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller = SDL_GameControllerOpen(i);
        if (controller) {
            Log::Write(std::string("Haptics: rumble on ") + SDL_GameControllerName(controller));
            return;
        }
    }
}

void HapticsService::Disconnect() {
    if (controller) SDL_GameControllerClose(controller);
    // Cleared so that Play stops using the closed handle and ConnectController can open another.
    controller = nullptr;
}

void HapticsService::Play(HapticImpact impact) {
    played.push_back(impact);
    if (!controller) return;
    const bool light = impact == HapticImpact::Light;
    // Scales 0..1 to SDL's 16-bit range: 0.35 becomes 22937, sent to both motors.
    const auto strength = static_cast<Uint16>((light ? kLightStrength : kMediumStrength) * 0xFFFF);
    SDL_GameControllerRumble(controller, strength, strength, light ? kLightMs : kMediumMs);
}

}  // namespace korvex
