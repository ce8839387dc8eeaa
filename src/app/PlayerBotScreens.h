#pragma once

namespace korvex {

class AutopilotShopping;
class AutopilotSurvivors;

/// How the player-like driver answers a screen that stops the run: it reads the screen for a human
/// time (drawn between `readMinSeconds` and `readMaxSeconds` for each read), then acts once: in a shop
/// it buys what it can afford (one thing a read) and closes the panel when nothing more is; on the
/// survivor choice it taps "Save"; on the lose screen "Go On"; on a boost's offer "Collect" when it is
/// free, else "Watch Video" or "No Thanks" by a coin toss. Its own taps go through the pointer at the
/// button's middle, so a button lying under another gets nothing, as under a finger. Reading time
/// runs in real seconds and waits while an advert covers the screen.
class PlayerBotScreens {
public:
    // Tuning
    float readMinSeconds = 1.0f;
    float readMaxSeconds = 3.0f;
    float videoChance = 0.5f;  // 0..1: share of paid boost offers it watches the video for

    /// Called each frame while driving is stopped.
    void Answer(AutopilotShopping& shopping, AutopilotSurvivors& survivors, int bank);
    /// Driving goes on: the next screen is read from its start.
    void Drop() { readFor = 0.0f; }
    /// How many times it has acted in an open shop.
    int ShopVisits() const { return shopVisits; }
    /// A human time for reading one screen, in seconds, from the seeded random source.
    float DrawReadSeconds() const;

private:
    void TapOfferedButton() const;

    float readFor = 0.0f;
    float readNeeded = -1.0f;  // below zero: not drawn yet
    int shopVisits = 0;
};

}  // namespace korvex
