#include "platform/MainLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

TEST(MainLoop, RunsFramesUntilOneSaysStopThenFinishesOnce) {
    std::string calls;
    int frames = 0;
    MainLoop::Run(
        [&] {
            calls += 'f';
            return ++frames < 3;
        },
        [&] { calls += 'F'; });
    EXPECT_EQ(calls, "fffF");
}

}  // namespace
}  // namespace korvex
