#pragma once
#include <string_view>

namespace korvex {

/// The game's version, "major.minor.patch", from CMake's project(VERSION ...).
inline constexpr std::string_view kVersion = KORVEX_VERSION;

}  // namespace korvex
