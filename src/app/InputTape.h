#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/store/StoredValue.h"

namespace korvex {

/// What a session read from outside it, in one compact file: how it was started (version, seed,
/// driver, staging), the save's rows at the start, and in time order each frame's length, screen
/// sizes and latched input, every reading of the local clock and every button a driver pressed.
/// Replaying it plays the same session. The file is written as the session goes, so a crash keeps
/// all of it but the frame in progress.
struct InputTape {
    struct Header {
        std::string version;      // the game's version that recorded it
        uint64_t seed = 1;
        std::string driver;       // the name of the driver's object ("Autopilot"), empty for a player
        bool headless = true;
        bool creative = false;
        bool consoleOpen = false;
        std::vector<std::string> sets;     // --set texts
        std::vector<std::string> actions;  // --action texts
        std::string testCrash;             // the deliberate crash asked for, empty for none
        int windowWidth = 0;               // --window, points; 0 lets the window fit the screen
        int windowHeight = 0;
        std::vector<StoredEntry> rows;     // the save at the start
    };
    struct Frame {
        float deltaSeconds = 0.0f;  // real seconds handed to the frame
        glm::vec2 interfaceSize{0.0f};  // the interface's screen, pixels
        glm::ivec2 screenSize{0};       // what the cameras project onto, pixels
        bool focusLost = false;         // the window lost the focus before the frame
        Input::Latched input;
    };
    /// What a driver did in a frame, in order: pressed a button, or drew one value from the game's
    /// shared random source.
    struct Press {
        int frame = 0;              // index into `frames`
        bool draw = false;          // a draw; the fields below are then unused
        uint32_t objectIndex = 0;   // the button's object in the engine's object list
        std::string name;           // the object's name, to notice a replay that went its own way
    };

    Header header;
    std::vector<Frame> frames;
    std::vector<int64_t> clockReadings;  // local wall-clock milliseconds, in reading order
    std::vector<Press> presses;  // and draws
    bool endedCleanly = false;  // false: the session stopped mid-way (a crash)

    /// Reads a whole tape; nullopt with `error` set when the file is missing, is not a tape or is cut
    /// inside its header.
    static std::optional<InputTape> Read(const std::filesystem::path& file, std::string& error);
};

/// Writes a tape as the session goes: each call appends; the bytes of a frame go out at its end.
class InputTapeWriter {
public:
    /// Creates `file`; check Error() afterwards.
    InputTapeWriter(const std::filesystem::path& file, const InputTape::Header& header);
    ~InputTapeWriter();
    InputTapeWriter(const InputTapeWriter&) = delete;
    InputTapeWriter& operator=(const InputTapeWriter&) = delete;

    void BeginFrame(float deltaSeconds, const glm::vec2& interfaceSize, const glm::ivec2& screenSize, bool focusLost);
    void Latch(const Input::Latched& input);
    void ClockReading(int64_t wallMilliseconds);
    void Press(uint32_t objectIndex, const std::string& name);
    void DriverDraw();
    /// Hands what is pending to the file.
    void Flush();
    /// From a crash handler: writes what is pending with no allocation and no lock.
    void FlushFromCrash();
    /// Marks the tape complete and closes it; false when any write failed.
    bool Finish();

    /// Empty while every write succeeded, else the first failure.
    const std::string& Error() const { return error; }
    const std::filesystem::path& File() const { return file; }

private:
    void Put(const std::vector<uint8_t>& bytes);

    std::filesystem::path file;
    int descriptor = -1;
    std::string error;
    std::vector<uint8_t> pending;
    float lastDelta = -1.0f;
    glm::vec2 lastInterfaceSize{-1.0f};
    glm::ivec2 lastScreenSize{-1};
    Input::Latched lastInput;
    int64_t lastReading = 0;
};

}  // namespace korvex
