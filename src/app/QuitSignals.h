#pragma once

namespace korvex {

/// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP, SIGQUIT) into a clean quit:
/// the loops see the request at the next frame and end as a player's quit does, so the save gets
/// the quit record and its last frame. A second signal of the same kind ends the game at once.
class QuitSignals {
public:
    static void Install();
    /// True once one of the signals has arrived.
    static bool Requested();
    /// The signal that asked, 0 before any.
    static int Received();
    /// Forgets a request (for tests).
    static void Clear();
};

}  // namespace korvex
