#include <gtest/gtest.h>

#include "app/RenderTally.h"

namespace korvex::test {
namespace {

RenderStats Frame(uint32_t drawCalls, uint64_t triangles) {
    RenderStats stats;
    stats.drawCalls = drawCalls;
    stats.triangles = triangles;
    return stats;
}

TEST(RenderTallyTest, TheSummaryGivesTheMedianAndMaximumOfEveryFramesDrawCallsAndTriangles) {
    RenderTally tally;
    EXPECT_EQ(tally.SummaryFields(), " drawCalls=0/0 triangles=0/0");
    // Out of order, with one spike: the median ignores it, the maximum shows it.
    for (const auto& [calls, triangles] :
         {std::pair{9u, 500ull}, {7u, 300ull}, {40u, 9000ull}, {8u, 400ull}, {10u, 600ull}})
        tally.Add(Frame(calls, triangles), 0.016);
    EXPECT_EQ(tally.SummaryFields(), " drawCalls=9/40 triangles=500/9000");
    tally.Add(Frame(11, 700), 0.05);  // an even count takes the upper middle
    EXPECT_EQ(tally.SummaryFields(), " drawCalls=10/40 triangles=600/9000");
    EXPECT_EQ(tally.TimingLine(), "frame time median 16.0 ms, max 50.0 ms over 6 frames");
}

}  // namespace
}  // namespace korvex::test
