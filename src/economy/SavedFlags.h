#pragma once
#include <optional>
#include <string_view>

namespace korvex {

class KeyValueStore;

/// The three encodings of yes/no in the saved state, which must not be mixed up; SaveKeys.h says
/// which key uses which.
class SavedFlags {
public:
    // Text "True"/"False", most yes/no keys. Only the exact, case-sensitive "True" reads as yes.
    static void SetTrueFalse(KeyValueStore& store, std::string_view key, bool value);
    static bool IsTrue(const KeyValueStore& store, std::string_view key);
    /// The key's value; when absent, writes `valueWhenAbsent` first (the sound and haptics toggles).
    static bool ReadOrWriteTrueFalse(KeyValueStore& store, std::string_view key, bool valueWhenAbsent);

    // Lower-case text "true", the hub tiles: only "true" is ever written.
    static void SetLowerCaseTrue(KeyValueStore& store, std::string_view key);
    /// "true" or "false" in any case, surrounding white space ignored. Empty when the key is absent
    /// or holds anything else; the caller decides what that means and logs it.
    static std::optional<bool> ParseBooleanWord(const KeyValueStore& store, std::string_view key);

    // Int 1, tutorial steps and shop items.
    static void SetOne(KeyValueStore& store, std::string_view key);
    /// True when the key holds the int 1.
    static bool IsOne(const KeyValueStore& store, std::string_view key);
    /// True when the key holds an int other than 0 (the readers that test for 0).
    static bool IsNonZero(const KeyValueStore& store, std::string_view key);
};

}  // namespace korvex
