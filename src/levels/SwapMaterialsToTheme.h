#pragma once
#include <vector>

#include "cells/StringScriptableData.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace korvex {

/// Gives the object's renderer the material of the current theme when it is created.
class SwapMaterialsToTheme : public Component {
public:
    /// A theme, named by its cell's name, and the material the object wears in it.
    struct Theme {
        StringScriptableData* theme = nullptr;
        MaterialPtr matForTheme;
    };

    // Authored
    std::vector<Theme> themes;

    // Cells
    StringScriptableData* currentTheme = nullptr;

    void Awake() override { SwapTheme(); }
    /// The first theme whose cell is named like `currentTheme`'s value wins; no match leaves the
    /// material as authored.
    void SwapTheme();
};

}  // namespace korvex
