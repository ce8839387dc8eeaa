#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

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
    // Nor the player's log files: the windows the tests open (and the games they start) log here.
    const std::filesystem::path state = std::filesystem::temp_directory_path() / "korvex-test-state";
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    return RUN_ALL_TESTS();
}
