#pragma once
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/SoundLibrary.h"
#include "content/SoundManagerContent.h"
#include "feedback/HapticsController.h"
#include "feedback/SFXManager.h"
#include "platform/ObjectPool.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/haptics/HapticsService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// A fresh engine with a silent audio device, an in-memory store, the catalogue's cells at their
/// authored values and a haptics controller; builds the sound objects the game scene uses.
class SoundSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        AudioDevice::Open(AudioMode::Silent);
        HapticsService::Instance().ClearRecord();
        Log::Clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioDevice::Close();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    /// Synthesising every clip takes a moment; clips are immutable, so all tests share one library.
    static const SoundLibrary& Library() {
        static const SoundLibrary library;
        return library;
    }
    static GameCells& Cells() { return GameCells::Get(); }
    static AudioDevice& Device() { return AudioDevice::Get(); }
    static ObjectPool& Pool() { return Engine::Get().Pool(); }

    /// Purchases vibrate through the scene's haptics controller.
    static void BuildHaptics() {
        BuildScope build;
        GameObject::Create("Haptics")->AddComponent<HapticsController>()->hapticsOn = &Cells().hapticsOn;
    }
    SFXManager* BuildManager() { return BuildSoundManager(Library(), nullptr)->GetComponent<SFXManager>(); }

    /// A tone clip of a known length, for timing.
    static AudioClipPtr Tone(const std::string& name, float seconds) {
        Synth synth(seconds);
        synth.Add(Note{.duration = seconds});
        return synth.Build(name);
    }
    /// Clip names the device was asked to play, oldest first.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const PlayRecord& record : Device().History()) names.push_back(record.clipName);
        return names;
    }
    static const std::vector<HapticImpact>& Felt() { return HapticsService::Instance().Played(); }
};

}  // namespace korvex::test
