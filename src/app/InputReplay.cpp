/*
 * Feeds a recorded tape into the running game through a tap on latched input, a tap on the local
 * clock and calls made once per frame. `BeginFrame` sets the frame index that the input tap and
 * `PressDue` read, so it must run before both. Clock readings and presses are used up by cursors
 * that only move forward. A mismatch goes to `Diverged`, which logs the first one and lets the
 * replay go on.
 */
#include "app/InputReplay.h"

#include <utility>

#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/clock/LocalClock.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"

namespace korvex {
namespace {

InputReplay* active = nullptr;

}  // namespace

InputReplay::InputReplay(InputTape recorded) : tape(std::move(recorded)) {
    active = this;
    // Before the first `BeginFrame` the index is -1, and the latched input passes through
    // unchanged.
    Input::Get().SetLatchTap([this](Input::Latched& latched) {
        if (frame >= 0 && frame < FrameCount()) latched = tape.frames[static_cast<size_t>(frame)].input;
    });
    LocalClock::Get().SetTap([this](const LocalDateTime& now) {
        // Readings are matched by order, not by frame: the third read gets the third reading.
        if (nextReading < tape.clockReadings.size())
            return LocalDateTime::FromWallMilliseconds(tape.clockReadings[nextReading++]);
        Diverged("the game read the clock more often than the recorded session did");
        return now;
    });
}

InputReplay::~InputReplay() {
    if (active == this) active = nullptr;
    Input::Get().SetLatchTap(nullptr);
    LocalClock::Get().SetTap(nullptr);
}

InputReplay* InputReplay::Active() { return active; }

void InputReplay::LoadSave() const {
    KeyValueStore& store = KeyValueStore::OpenInstanceInMemory();
    for (const auto& [key, value] : tape.header.rows) {
        if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
        else if (const float* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
        else store.SetString(key, std::get<std::string>(value));
    }
    store.CommitFrame();
}

float InputReplay::BeginFrame(int index) {
    frame = index;
    const InputTape::Frame& recorded = tape.frames[static_cast<size_t>(index)];
    UiSystem::Get().SetScreenSize(recorded.interfaceSize);
    // Without a window the recorded size can be imposed; a real window is only compared with it.
    if (!Graphics::Get().GetWindow()) Graphics::Get().SetHeadlessScreenSize(recorded.screenSize);
    else if (Graphics::Get().ScreenSize() != recorded.screenSize)
        Diverged("the window is not the recorded session's size");
    if (recorded.focusLost) GameCells::Get().windowLostFocus.Invoke();
    return recorded.deltaSeconds;
}

void InputReplay::PressDue() {
    const std::vector<GameObject*>& objects = Engine::Get().Objects();
    // In frame 7, entries left from frame 5 are skipped, those of frame 7 are made and one for
    // frame 8 waits.
    for (; nextPress < tape.presses.size() && tape.presses[nextPress].frame <= frame; ++nextPress) {
        const InputTape::Press& press = tape.presses[nextPress];
        if (press.frame < frame) continue;  // a press the replay's driver seat was not there for
        if (press.draw) {
            // The value is dropped; drawing it moves the shared random source on as the driver's
            // own draw did.
            Random::NextBits();
            continue;
        }
        GameObject* object = press.objectIndex < objects.size() ? objects[press.objectIndex] : nullptr;
        UiButton* button = object && object->Name() == press.name ? object->GetComponent<UiButton>() : nullptr;
        if (!button) {
            Diverged("the recorded session pressed \"" + press.name + "\" where the replay has no such button");
            continue;
        }
        button->Click();
    }
}

void InputReplay::Diverged(const std::string& what) {
    if (diverged) return;
    diverged = true;
    Log::Write("Replay: " + what + " (frame " + std::to_string(frame) + "); from here on it may play differently");
}

void ReplayDriver::Update() {
    if (InputReplay* replay = InputReplay::Active()) replay->PressDue();
}

}  // namespace korvex
