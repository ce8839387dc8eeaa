#pragma once
#include <cstddef>
#include <string>

#include "app/InputTape.h"
#include "platform/Component.h"

namespace korvex {

/// Plays an input tape back: the session's save goes into a store in memory, each frame gets its
/// recorded length, screen sizes, focus and latched input, the clock reads what it read, and the
/// stand-in in the driver's seat presses what the driver pressed. Live input is not read. One at a
/// time; `Active` reaches it.
class InputReplay {
public:
    explicit InputReplay(InputTape tape);
    ~InputReplay();
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

    static InputReplay* Active();
    const InputTape& Tape() const { return tape; }
    int FrameCount() const { return static_cast<int>(tape.frames.size()); }

    /// Opens a store in memory holding the recorded save's rows.
    void LoadSave() const;
    /// Before frame `index` (0-based) runs: puts its screen sizes and focus in place; returns its length.
    float BeginFrame(int index);
    /// The presses and draws recorded for the frame running now, made in the driver's place.
    void PressDue();

private:
    void Diverged(const std::string& what);

    InputTape tape;
    int frame = -1;
    size_t nextReading = 0;
    size_t nextPress = 0;
    bool diverged = false;  // said once
};

/// Sits where the recorded session's driver sat (on an object of the same name, at the same place
/// in the update order) and makes its presses and random draws.
class ReplayDriver : public Component {
public:
    void Update() override;
};

}  // namespace korvex
