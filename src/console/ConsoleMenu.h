#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvex {

class UAConsoleController;

enum class ConsoleValueType { Bool, Int, Float, Color, Variant };

/// An entry's value: bool, int (also a variant's index), float or an RGBA colour (each 0..1).
using ConsoleValue = std::variant<bool, int, float, glm::vec4>;

/// One setting of the creative console, listed under its menu path. `read` and `write` reach the
/// backing (a cell or a field of the controller); `write` gets a value of the entry's type, already
/// inside `min`..`max`.
struct ConsoleEntry {
    std::string_view path;  // menu path, e.g. "Visuals/Sizes"
    std::string_view name;  // e.g. "ZombieScale"
    ConsoleValueType type;
    /// Accepted values of an Int or Float entry, inclusive; a Variant's are its indices.
    double min = 0.0;
    double max = 0.0;
    std::span<const std::string_view> variants;  // names of a Variant entry's values, by index
    ConsoleValue (*read)(const UAConsoleController&);
    void (*write)(UAConsoleController&, const ConsoleValue&);

    /// "path/name", as --set names the entry.
    std::string FullPath() const;
};

/// One action of the console (a button); `confirm` asks before it runs.
struct ConsoleAction {
    std::string_view path;
    std::string_view name;
    void (UAConsoleController::*run)();
    bool confirm = false;

    std::string FullPath() const;
};

/// Every entry and action, grouped by menu path in menu order.
const std::vector<ConsoleEntry>& ConsoleEntries();
const std::vector<ConsoleAction>& ConsoleActions();

/// By "path/name"; nullptr when there is none.
const ConsoleEntry* FindConsoleEntry(std::string_view fullPath);
const ConsoleAction* FindConsoleAction(std::string_view fullPath);

}  // namespace korvex
