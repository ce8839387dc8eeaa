#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "app/InputTape.h"

namespace korvex {

class UiButton;

/// Records the running session into an input tape: taps the input latch and the local clock, and is
/// told each frame's length and screen sizes by the loop and each driver press by DriverPress. One
/// at a time; `Active` reaches it.
class InputRecorder {
public:
    /// Starts recording into `file` (created or replaced); check Error() afterwards.
    InputRecorder(const std::filesystem::path& file, const InputTape::Header& header);
    /// Stops tapping; a tape not finished is left as a crash leaves it.
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// The recorder of this session, or nullptr.
    static InputRecorder* Active();

    /// Before each frame: the real seconds handed to it, the sizes it lays out and projects for, and
    /// whether the window lost the focus since the frame before.
    void BeginFrame(float deltaSeconds, bool focusLost);
    void Press(const UiButton& button);
    /// A driver drew one value from the game's shared random source.
    void DriverDraw() { writer.DriverDraw(); }
    /// Ends the tape cleanly; false, with Error(), when a write failed.
    bool Finish();
    /// From a crash handler: what the tape holds in memory goes to the file.
    void FlushFromCrash() { writer.FlushFromCrash(); }

    const std::string& Error() const { return writer.Error(); }
    const std::filesystem::path& File() const { return writer.File(); }

private:
    InputTapeWriter writer;
};

}  // namespace korvex
