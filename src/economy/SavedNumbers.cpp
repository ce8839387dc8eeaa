/*
 * Turns whatever the save holds under a key into an int that its reader can use. ReadInt takes a
 * stored int as it is, sends a float or text through WholeNumberIn, and settles for the fallback
 * when that finds no whole number. Accepted values meet in one double, so the range is applied
 * once, before the cast to int. The log text grows along the way and is written at most once per
 * call.
 */
#include "economy/SavedNumbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// A whole number written as a float or a text: what a hand edit or another tool leaves for an int.
std::optional<double> WholeNumberIn(const StoredValue& value) {
    double number = 0.0;
    if (const float* real = std::get_if<float>(&value)) {
        number = *real;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        const char* end = text->data() + text->size();
        auto [ptr, error] = std::from_chars(text->data(), end, number);
        // The number must use up the whole text: "500" and "5e2" pass, while "500 ", "12abc" and
        // an empty text are refused.
        if (error != std::errc() || ptr != end) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Infinity equals its own floor, so the floor test alone would let a parsed "inf" through.
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    return number;
}

std::string Describe(const StoredValue& value) {
    if (const float* real = std::get_if<float>(&value)) {
        char digits[32];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, *real);
        return "the float " + std::string(digits, error == std::errc() ? end : digits);
    }
    return "the text '" + Log::Excerpt(std::get<std::string>(value)) + "'";
}

// A whole number of any size, digit for digit: a saved float can hold more than a long long.
std::string WholeText(double number) {
    // The largest double has 309 digits before the point, so sign and terminator fit too.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", number);
    return digits;
}

}  // namespace

int SavedNumbers::ReadInt(const KeyValueStore& store, std::string_view key, int min, int max,
                          std::string_view reader, int fallback) {
    const StoredValue* stored = store.Find(key);
    if (stored == nullptr) return fallback;
    const std::string where = std::string(reader) + ": saved \"" + std::string(key) + "\"";
    double number = 0.0;
    std::string line;
    if (const int* whole = std::get_if<int>(stored)) {
        number = *whole;
    } else if (std::optional<double> converted = WholeNumberIn(*stored)) {
        number = *converted;
        line = where + " holds " + Describe(*stored) + " where a whole number belongs; reading it as " +
               WholeText(number);
    } else {
        Log::Write(where + " holds " + Describe(*stored) + ", not a whole number; using " +
                   std::to_string(fallback) + " and leaving the saved value as it is");
        return fallback;
    }
    // Compared as doubles and cast only when in range, because casting a double that int can't
    // hold is undefined. With `max` 100000, the text "250000" gives 100000.
    const int clamped = number < min ? min : number > max ? max : static_cast<int>(number);
    if (clamped != number)
        line = (line.empty() ? where + " is " + WholeText(number) : line) +
               (number < min ? ", below " : ", above ") + std::to_string(clamped) + "; using " +
               std::to_string(clamped);
    if (!line.empty()) Log::Write(line);
    return clamped;
}

int SavedNumbers::CountOneMore(int count) {
    return count == INT_MAX ? INT_MAX : count + 1;
}

}  // namespace korvex
