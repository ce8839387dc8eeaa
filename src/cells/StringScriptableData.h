#pragma once
#include <string>
#include <string_view>

#include "cells/ScriptableData.h"

namespace korvex {

/// A text cell. Text has no "missing" state here: the empty text stands for it.
class StringScriptableData : public ScriptableData<std::string> {
public:
    using ScriptableData::ScriptableData;

    /// Value becomes the text form of `object`: a cell's value text, else the object's name.
    void FromObject(const Object& object);
    /// Value becomes the text form of an untyped value.
    void FromObject(const korvex::RawValue& value);
    /// Value becomes Value followed by `suffix`.
    void Concatenate(std::string_view suffix);
    /// `format` with every "{0}" replaced by Value; the cell is left unchanged. Other braces are
    /// kept as they are.
    std::string Format(std::string_view format) const;
};

}  // namespace korvex
