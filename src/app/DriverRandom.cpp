#include "app/DriverRandom.h"

#include "app/InputRecorder.h"
#include "platform/Random.h"

namespace korvex {
namespace {

// Each of Random's draws takes exactly one value from the source: one note stands for it.
void Note() {
    if (InputRecorder* recorder = InputRecorder::Active()) recorder->DriverDraw();
}

}  // namespace

int DriverRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive > minInclusive) Note();  // an empty range draws nothing
    return Random::Range(minInclusive, maxExclusive);
}

float DriverRandom::Range(float minInclusive, float maxInclusive) {
    Note();
    return Random::Range(minInclusive, maxInclusive);
}

float DriverRandom::Value() {
    Note();
    return Random::Value();
}

}  // namespace korvex
