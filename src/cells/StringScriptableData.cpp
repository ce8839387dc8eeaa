/*
 * Fills, extends and formats a text cell; the writers end in SetValue, while Format only reads.
 */
#include "cells/StringScriptableData.h"

namespace korvex {

void StringScriptableData::FromObject(const Object& object) {
    // The run-time type decides, so a cell passed as a plain Object gives its value text, not its
    // name.
    if (const auto* cell = dynamic_cast<const ScriptableDataBase*>(&object)) {
        SetValue(cell->ToString());
    } else {
        SetValue(object.Name());
    }
}

void StringScriptableData::FromObject(const korvex::RawValue& value) { SetValue(TextOf(value)); }

void StringScriptableData::Concatenate(std::string_view suffix) {
    std::string text = Value();
    text += suffix;
    SetValue(std::move(text));
}

std::string StringScriptableData::Format(std::string_view format) const {
    static constexpr std::string_view kPlaceholder = "{0}";
    const std::string value = Value();
    std::string text;
    size_t start = 0;
    for (size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, start)) {
        text.append(format, start, at - start);
        text += value;
        // Continues in format, past the placeholder, so inserted text is never searched: "a{0}b"
        // with the value "{0}" gives "a{0}b".
        start = at + kPlaceholder.size();
    }
    text.append(format, start);
    return text;
}

}  // namespace korvex
