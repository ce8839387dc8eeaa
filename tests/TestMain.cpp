#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/store/KeyValueStore.h"

namespace {
// A broken engine invariant fails the running test instead of aborting the whole run.
void FailTestOnAssert(const char* file, int line, const std::string& message) {
    ADD_FAILURE_AT(file, line) << "assertion failed: " << message;
}
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    korvex::SetAssertHandler(&FailTestOnAssert);
    // No test may touch the player's real save.
    korvex::KeyValueStore::OpenInstanceInMemory();
    return RUN_ALL_TESTS();
}
