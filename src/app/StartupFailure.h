#pragma once
#include <functional>
#include <string>

namespace korvex {

/// A failure that stops the game before it plays (no display, no OpenGL 3.3, no libGL, a second
/// copy on the same save). It always goes to stderr as "korvex: TEXT"; on a player's window it also
/// shows in a message box, because a game started from the desktop's menu has no terminal. Runs
/// that capture or count frames are scripts: a box would wait for a click nobody gives.
class StartupFailure {
public:
    static void Report(const std::string& text, bool playerWindow);
    using Presenter = std::function<void(const std::string& text)>;
    /// Replaces the message box (tests record the text instead); an empty presenter restores it.
    static void SetPresenter(Presenter presenter);
};

}  // namespace korvex
