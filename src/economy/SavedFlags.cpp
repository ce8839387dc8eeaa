/*
 * Stores yes/no values as capitalised text, lower-case text or the int 1, with a matching reader
 * for each. The encodings don't mix: a "true" from SetLowerCaseTrue reads as no through IsTrue,
 * which compares exactly, and as yes through ParseBooleanWord.
 */
#include "economy/SavedFlags.h"

#include <cctype>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

constexpr std::string_view kTrueText = "True";
constexpr std::string_view kFalseText = "False";
constexpr std::string_view kLowerCaseTrueText = "true";

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    // Equal lengths also keep word[i] in bounds in the loop below.
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// Returns a view into the caller's text, which must outlive it. Text of nothing but white space
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void SavedFlags::SetTrueFalse(KeyValueStore& store, std::string_view key, bool value) {
    store.SetString(key, value ? kTrueText : kFalseText);
}

bool SavedFlags::IsTrue(const KeyValueStore& store, std::string_view key) {
    return store.GetString(key) == kTrueText;
}

bool SavedFlags::ReadOrWriteTrueFalse(KeyValueStore& store, std::string_view key, bool valueWhenAbsent) {
    // Only an absent key gets the default. A key with some other text, such as "yes", is left
    // alone and reads as false.
    if (!store.HasKey(key)) SetTrueFalse(store, key, valueWhenAbsent);
    return IsTrue(store, key);
}

void SavedFlags::SetLowerCaseTrue(KeyValueStore& store, std::string_view key) {
    store.SetString(key, kLowerCaseTrueText);
}

std::optional<bool> SavedFlags::ParseBooleanWord(const KeyValueStore& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    // Needs a named string, since word points into it. " TRUE\n" trims to "TRUE" and gives true;
    // "1" gives an empty result.
    const std::string text = store.GetString(key);
    std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, kTrueText)) return true;
    if (EqualsIgnoringCase(word, kFalseText)) return false;
    return std::nullopt;
}

void SavedFlags::SetOne(KeyValueStore& store, std::string_view key) { store.SetInt(key, 1); }

bool SavedFlags::IsOne(const KeyValueStore& store, std::string_view key) { return store.GetInt(key) == 1; }

bool SavedFlags::IsNonZero(const KeyValueStore& store, std::string_view key) {
    return store.GetInt(key) != 0;
}

}  // namespace korvex
