/*
 * Passes latched input, clock readings, frame starts and driver presses to one tape writer. The
 * constructor publishes the recorder and sets two taps that hold its address. Finish and the
 * destructor both clear them, so neither tap outlives the recorder.
 */
#include "app/InputRecorder.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/clock/LocalClock.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"

namespace korvex {
namespace {

InputRecorder* active = nullptr;

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file, const InputTape::Header& header)
    : writer(file, header) {
    active = this;
    Input::Get().SetLatchTap([this](Input::Latched& latched) { writer.Latch(latched); });
    // The reading is handed back unchanged, so recording does not alter the time the game sees.
    LocalClock::Get().SetTap([this](const LocalDateTime& now) {
        writer.ClockReading(now.WallMilliseconds());
        return now;
    });
}

InputRecorder::~InputRecorder() {
    if (active == this) active = nullptr;
    Input::Get().SetLatchTap(nullptr);
    LocalClock::Get().SetTap(nullptr);
}

InputRecorder* InputRecorder::Active() { return active; }

void InputRecorder::BeginFrame(float deltaSeconds, bool focusLost) {
    writer.BeginFrame(deltaSeconds, UiSystem::Get().ScreenSize(), Graphics::Get().ScreenSize(), focusLost);
}

void InputRecorder::Press(const UiButton& button) {
    const std::vector<GameObject*>& objects = Engine::Get().Objects();
    // The tape identifies a button by its object's position in the engine's list, plus its name;
    // an object not listed records nothing.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i] == &button.gameObject()) {
            writer.Press(static_cast<uint32_t>(i), objects[i]->Name());
            return;
        }
}

bool InputRecorder::Finish() {
    Input::Get().SetLatchTap(nullptr);
    LocalClock::Get().SetTap(nullptr);
    if (active == this) active = nullptr;
    return writer.Finish();
}

}  // namespace korvex
