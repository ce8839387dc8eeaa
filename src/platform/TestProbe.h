#pragma once
#include <functional>
#include <string>

namespace korvex {

/// Named readings of the running game for tests that drive the program from outside. In the
/// browser the page hands them to its tests (only when opened with ?test) through
/// `korvex_probe(name)`; on the desktop tests read them directly.
class TestProbe {
public:
    /// A short text computed when asked, e.g. "x z" of an object.
    using Reading = std::function<std::string()>;
    /// Adds or replaces the reading called `name`.
    static void Set(const std::string& name, Reading reading);
    /// The reading's text now; empty when no reading has that name.
    static std::string Read(const std::string& name);
    /// Forgets every reading (between tests).
    static void Reset();
};

}  // namespace korvex
