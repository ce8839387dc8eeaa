/*
 * Keeps the counts of a spawn area consistent and converts them to and from the saved text. Parse
 * first demands exactly six whole numbers, then pulls each into range, so a returned record never
 * has more gone than spawned. Text writes the fields in the order in which Parse reads them, and
 * the two must change together.
 */
#include "zombies/SpawnAreaRecord.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvex {

namespace {

constexpr size_t kFields = 6;

/// Keeps `value` inside `low`..`high`; names the field in `problem` when it was outside.
void Clamp(int& value, int low, int high, const char* field, std::string& problem) {
    const int kept = std::clamp(value, low, high);
    if (kept == value) return;
    problem += std::string(problem.empty() ? "" : ", ") + field + " " + std::to_string(value) + " taken as " +
               std::to_string(kept);
    value = kept;
}

}  // namespace

void SpawnAreaRecord::CountGone(Kind kind) {
    switch (kind) {
        // The minimum stops the count at what was spawned: with 79 of 79 gone, another death
        // leaves 79.
        case Kind::Regular: regularGone = std::min(regularGone + 1, regular); break;
        case Kind::Fat: fatGone = std::min(fatGone + 1, fat); break;
        case Kind::Charger: chargerGone = std::min(chargerGone + 1, charger); break;
    }
}

bool SpawnAreaRecord::ClampGone() {
    std::string changed;
    Clamp(regularGone, 0, regular, "regular gone", changed);
    Clamp(fatGone, 0, fat, "fat gone", changed);
    Clamp(chargerGone, 0, charger, "charger gone", changed);
    return !changed.empty();
}

std::string SpawnAreaRecord::Text() const {
    return std::to_string(regular) + " " + std::to_string(fat) + " " + std::to_string(charger) + " " +
           std::to_string(regularGone) + " " + std::to_string(fatGone) + " " + std::to_string(chargerGone);
}

std::optional<SpawnAreaRecord> SpawnAreaRecord::Parse(std::string_view text, std::string& problem) {
    problem.clear();
    std::array<int, kFields> numbers{};
    size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        // Any run of spaces separates numbers, also at either end; another separator, such as a
        // tab, is refused.
        if (*at == ' ') {
            ++at;
            continue;
        }
        // Checked before the number is read, because `numbers[6]` would lie past the end of the
        // array.
        if (count == kFields) {
            problem = "holds more than six numbers";
            return std::nullopt;
        }
        auto [next, error] = std::from_chars(at, end, numbers[count]);
        // Refuses a number too large for an int, and one that runs into other characters, such as
        // "12x" or "1.5".
        if (error != std::errc() || (next < end && *next != ' ')) {
            problem = "is not six whole numbers";
            return std::nullopt;
        }
        ++count;
        at = next;
    }
    if (count != kFields) {
        problem = "is not six whole numbers";
        return std::nullopt;
    }
    SpawnAreaRecord record{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    // The totals come first because they are the upper bounds for the gone counts, and std::clamp
    // needs a bound not below 0. "79 3 0 90 2 0" becomes "79 1 0 79 1 0", with three changes named
    // in `problem`.
    Clamp(record.regular, 0, kMaxRegular, "regular", problem);
    Clamp(record.fat, 0, 1, "fat", problem);
    Clamp(record.charger, 0, 1, "charger", problem);
    Clamp(record.regularGone, 0, record.regular, "regular gone", problem);
    Clamp(record.fatGone, 0, record.fat, "fat gone", problem);
    Clamp(record.chargerGone, 0, record.charger, "charger gone", problem);
    return record;
}

}  // namespace korvex
