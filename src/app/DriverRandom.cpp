#include "app/DriverRandom.h"

#include "platform/Engine.h"

namespace korvex {
namespace {

constexpr uint64_t kFirstSeed = 1;

}  // namespace

RandomStream& DriverRandom::Get() {
    static RandomStream stream(kFirstSeed);
    static const bool hooked = (Engine::Get().AddResetHook([] { stream.Seed(kFirstSeed); }), true);
    (void)hooked;
    return stream;
}

void DriverRandom::Seed(uint64_t seed) { Get().Seed(seed); }

}  // namespace korvex
