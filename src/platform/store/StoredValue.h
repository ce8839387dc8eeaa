#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvex {

/// A value of the key-value store: an int, a float or a text. The alternative is the key's type.
using StoredValue = std::variant<int, float, std::string>;

/// A key and its value, as read from the save file.
using StoredEntry = std::pair<std::string, StoredValue>;

}  // namespace korvex
