#include "platform/audio/AudioSystem.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"

namespace korvex {
namespace {

bool g_installed = false;

void AddFrameHook() {
    // Input phase: what started last frame has played for this frame's time by now.
    Engine::Get().AddHook(FramePhase::Input, [] {
        if (AudioDevice::IsOpen()) AudioDevice::Get().Update(Time::UnscaledDeltaTime());
    });
}

}  // namespace

void AudioSystem::Install() {
    if (g_installed) return;
    g_installed = true;
    AddFrameHook();
    // Reset drops every frame hook; put ours back after clearing the sound track.
    Engine::Get().AddResetHook([] {
        if (AudioDevice::IsOpen()) {
            AudioDevice::Get().StopAll();
            AudioDevice::Get().ClearBookkeeping();
        }
        AddFrameHook();
    });
}

}  // namespace korvex
