#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace korvex::test {

/// A fresh engine per test, with the fixed frame step of the headless loop.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Engine::Reset();
        Log::Clear();
        Random::Seed(1234);
    }
    void TearDown() override { Engine::Reset(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Get().RunFrame(kFrame);
    }
    /// Runs frames until at least `seconds` of game time have passed.
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        Frames(frames);
    }
};

/// Counts engine assertions instead of failing the test, for tests that provoke one on purpose.
class CapturedAsserts {
public:
    CapturedAsserts() : previous(GetAssertHandler()) {
        count = 0;
        SetAssertHandler([](const char*, int, const std::string& message) {
            ++count;
            lastMessage = message;
        });
    }
    ~CapturedAsserts() { SetAssertHandler(previous); }
    int Count() const { return count; }
    const std::string& LastMessage() const { return lastMessage; }

private:
    AssertHandler previous;
    static inline int count = 0;
    static inline std::string lastMessage;
};

/// Records lifecycle calls as "name.Call" lines into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool recordUpdates = false;

private:
    void Note(const char* call) { journal.push_back(label + "." + call); }
    std::vector<std::string>& journal;
    std::string label;
};

}  // namespace korvex::test
