#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "console/ConsoleMenu.h"

namespace korvex {

/// A console entry's value written as text, as `--set PATH/Entry=VALUE` gives it:
///   Bool     true, false, 1, 0, on, off
///   Int      a whole number inside the entry's range
///   Float    a decimal number inside the entry's range
///   Color    r,g,b or r,g,b,a with each part 0..1, or #RRGGBB / #RRGGBBAA
///   Variant  one of its names (e.g. Skull) or its index
/// A text of the wrong form or out of range gives nullopt and, in `error`, a sentence naming the entry
/// and what it accepts.
std::optional<ConsoleValue> ParseConsoleValue(const ConsoleEntry& entry, std::string_view text, std::string& error);

/// What the entry accepts, e.g. "a decimal number from 0.05 to 20".
std::string AcceptedValues(const ConsoleEntry& entry);

/// One staging request checked against the menu: "PATH/Entry=VALUE" for an entry, "PATH/Action" for
/// an action. Empty when it is sound, else the sentence that refuses it.
std::string CheckStagedEntry(std::string_view assignment);
std::string CheckStagedAction(std::string_view fullPath);

}  // namespace korvex
