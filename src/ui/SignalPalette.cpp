/*
 * Maps each signal to a pair of colours and returns the one for the requested set.
 */
#include "ui/SignalPalette.h"

namespace korvex {

namespace {

struct SignalColours {
    glm::vec4 normal;
    glm::vec4 colourVision;
};

// Shared between signals, so in this set FuelOk, Progress and Affordable look the same, as do
// FuelLow and TooExpensive.
constexpr glm::vec4 kVisionBlue{0.20f, 0.55f, 1.0f, 1.0f};
constexpr glm::vec4 kVisionOrange{1.0f, 0.58f, 0.05f, 1.0f};

// The switch has no default case, which lets a compiler warn when a new signal is not handled.
SignalColours ColoursOf(Signal signal) {
    switch (signal) {
        case Signal::FuelOk: return {{1.0f, 0.55f, 0.15f, 1.0f}, kVisionBlue};
        case Signal::FuelLow: return {{0.95f, 0.20f, 0.15f, 1.0f}, kVisionOrange};
        case Signal::Progress: return {{0.55f, 0.90f, 0.30f, 1.0f}, kVisionBlue};
        case Signal::Affordable: return {{0.35f, 0.85f, 0.30f, 1.0f}, kVisionBlue};
        case Signal::TooExpensive: return {{0.95f, 0.25f, 0.20f, 1.0f}, kVisionOrange};
    }
    // Reached only for a value outside the listed signals, which shows as white in both sets.
    return {glm::vec4(1.0f), glm::vec4(1.0f)};
}

}  // namespace

glm::vec4 SignalPalette::Color(Signal signal, bool colourVision) {
    const SignalColours colours = ColoursOf(signal);
    return colourVision ? colours.colourVision : colours.normal;
}

}  // namespace korvex
