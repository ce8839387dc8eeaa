/*
 * Turns text from staging requests into typed console values and builds the sentences that refuse
 * bad ones. CheckStagedEntry splits an assignment, looks the entry up in the menu and hands the
 * value to ParseConsoleValue, which picks a small parser by the entry's type. Those parsers signal
 * failure with nullopt or false, and ParseConsoleValue alone turns that into a message, using
 * AcceptedValues. The two checks only validate: a parsed value is dropped and no entry is written.
 */
#include "console/ConsoleValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/Log.h"

namespace korvex {

namespace {

// Whole numbers digit for digit (an int entry's range runs to ±2147483647), others as they print.
std::string Number(double value) {
    // A stream's default six significant digits would turn 2147483647 into 2.14748e+09, so whole
    // numbers are printed in fixed form. Below 1e15 they need at most 15 digits, a sign and the
    // terminator, which fits the buffer.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%.0f", value);
        return digits;
    }
    std::ostringstream text;
    text << value;
    return text.str();
}

// Succeeds only when the whole text is one number: "12x", " 12", "+12" and an empty text fail, as
// does a number too large for the type. Inside this template Number is the type parameter and
// hides the function above.
template <class Number>
bool ParseExactly(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1" || text == "on") return true;
    if (text == "false" || text == "0" || text == "off") return false;
    return std::nullopt;
}

// Keeps empty parts, so "1,,0" gives three and "1,0," ends with an empty one; ParseColor then
// refuses them because an empty part is not a number.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Takes the digits without the '#'. Each pair is one channel divided by 255, so "FF8000" gives 1,
// 128/255 (about 0.5) and 0; alpha keeps its initial 1 when only six digits are given.
std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    glm::vec4 color(1.0f);
    for (size_t part = 0; part * 2 < hex.size(); ++part) {
        unsigned byte = 0;
        const char* begin = hex.data() + part * 2;
        auto [ptr, ec] = std::from_chars(begin, begin + 2, byte, 16);
        // Both characters must be consumed, otherwise "1G" would pass as 1.
        if (ec != std::errc() || ptr != begin + 2) return std::nullopt;
        color[static_cast<int>(part)] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

std::optional<glm::vec4> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHexColor(text.substr(1));
    const std::vector<std::string_view> parts = SplitCommas(text);
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    glm::vec4 color(1.0f);
    for (size_t i = 0; i < parts.size(); ++i) {
        float value = 0.0f;
        // The range test is written as a negated conjunction so that "nan", which from_chars
        // accepts, is refused too: every comparison with it is false.
        if (!ParseExactly(parts[i], value) || !(value >= 0.0f && value <= 1.0f)) return std::nullopt;
        color[static_cast<int>(i)] = value;
    }
    return color;
}

// Names are tried before indices and must match exactly, including case. With four variants, "3"
// is accepted and "4" is not.
std::optional<int> ParseVariant(const ConsoleEntry& entry, std::string_view text) {
    for (size_t i = 0; i < entry.variants.size(); ++i)
        if (entry.variants[i] == text) return static_cast<int>(i);
    int index = 0;
    if (ParseExactly(text, index) && index >= 0 && index < static_cast<int>(entry.variants.size())) return index;
    return std::nullopt;
}

bool InRange(const ConsoleEntry& entry, double value) { return value >= entry.min && value <= entry.max; }

}  // namespace

std::string AcceptedValues(const ConsoleEntry& entry) {
    switch (entry.type) {
        case ConsoleValueType::Bool:
            return "true or false";
        case ConsoleValueType::Int:
            return "a whole number from " + Number(entry.min) + " to " + Number(entry.max);
        case ConsoleValueType::Float:
            return "a decimal number from " + Number(entry.min) + " to " + Number(entry.max);
        case ConsoleValueType::Color:
            return "a colour r,g,b[,a] with each part 0..1, or #RRGGBB[AA]";
        case ConsoleValueType::Variant: {
            std::string names;
            for (std::string_view name : entry.variants) names += (names.empty() ? "" : ", ") + std::string(name);
            return "one of " + names;
        }
    }
    // Reached only if type holds a value outside the enum.
    return {};
}

// Each case stores the alternative that belongs to the entry's type; a Variant is stored as its
// int index. On success `error` is left as the caller passed it.
std::optional<ConsoleValue> ParseConsoleValue(const ConsoleEntry& entry, std::string_view text, std::string& error) {
    std::optional<ConsoleValue> value;
    switch (entry.type) {
        case ConsoleValueType::Bool:
            if (auto parsed = ParseBool(text)) value = *parsed;
            break;
        case ConsoleValueType::Int: {
            int number = 0;
            if (ParseExactly(text, number) && InRange(entry, number)) value = number;
            break;
        }
        case ConsoleValueType::Float: {
            float number = 0.0f;
            if (ParseExactly(text, number) && std::isfinite(number) && InRange(entry, number)) value = number;
            break;
        }
        case ConsoleValueType::Color:
            if (auto parsed = ParseColor(text)) value = *parsed;
            break;
        case ConsoleValueType::Variant:
            if (auto parsed = ParseVariant(entry, text)) value = *parsed;
            break;
    }
    if (!value)
        error = entry.FullPath() + " takes " + AcceptedValues(entry) + ", not '" + Log::Excerpt(text) + "'";
    return value;
}

// Splits at the first '=', so any later one belongs to the value. "Visuals/Sizes/ZombieScale=2"
// looks up "Visuals/Sizes/ZombieScale" and parses "2".
std::string CheckStagedEntry(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return "--set needs PATH/Entry=VALUE, e.g. Visuals/Sizes/ZombieScale=2, not '" + Log::Excerpt(assignment) +
               "'";
    const std::string_view path = assignment.substr(0, equals);
    const ConsoleEntry* entry = FindConsoleEntry(path);
    if (!entry) {
        // The path matched a menu action here, so it is quoted whole, while unmatched input goes
        // through Log::Excerpt.
        if (FindConsoleAction(path)) return std::string(path) + " is an action; run it with --action " + std::string(path);
        return "--set: no console entry " + Log::Excerpt(path) + " (see the console's menu, e.g. Camera/CameraTilt)";
    }
    std::string error;
    if (!ParseConsoleValue(*entry, assignment.substr(equals + 1), error)) return "--set: " + error;
    return {};
}

std::string CheckStagedAction(std::string_view fullPath) {
    if (FindConsoleAction(fullPath)) return {};
    if (FindConsoleEntry(fullPath))
        return std::string(fullPath) + " is an entry; set it with --set " + std::string(fullPath) + "=VALUE";
    return "--action: no console action " + Log::Excerpt(fullPath) + " (e.g. Levels/LoadNewLevel)";
}

}  // namespace korvex
