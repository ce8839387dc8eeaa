#pragma once
#include <functional>

namespace korvex {

/// Drives a windowed run's frames. On the desktop a plain loop. In the browser the page's frame
/// callback (requestAnimationFrame) calls `frame`, and Run never returns to its caller: the browser
/// owns the loop, the caller's locals stay alive, and what must happen after the last frame belongs
/// in `finish`.
class MainLoop {
public:
    /// Calls `frame` until it returns false, then `finish` once.
    static void Run(std::function<bool()> frame, std::function<void()> finish);
};

}  // namespace korvex
