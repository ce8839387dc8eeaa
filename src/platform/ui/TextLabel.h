#pragma once
#include <string>

#include "platform/Component.h"

namespace korvex {

/// A line of interface text; the interface layer draws it at its anchored position.
class TextLabel : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace korvex
