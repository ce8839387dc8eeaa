#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AnalyticsLog.h"

namespace korvex {
namespace {

TEST(AnalyticsLog, TheFileStaysUnderItsCapAndTheFullOneIsKeptBesideIt) {
    const StoreTempFolder folder;
    const std::filesystem::path current = folder / std::string(AnalyticsLog::kFileName);
    const std::filesystem::path older = folder / (std::string(AnalyticsLog::kFileName) + ".1");
    // A file left nearly full by earlier sessions counts from its size on disk.
    StoreTempFolder::WriteBytes(current, std::string(AnalyticsLog::kMaxBytes - 10, 'a') + "\n");
    Log::Clear();
    AnalyticsLog analytics;
    analytics.Open(folder.Path());
    analytics.Append(R"({"name":"first of the new file"})");
    analytics.Flush();
    EXPECT_EQ(StoreTempFolder::ReadBytes(current), "{\"name\":\"first of the new file\"}\n");
    EXPECT_EQ(std::filesystem::file_size(older), AnalyticsLog::kMaxBytes - 9);
    EXPECT_EQ(Log::Count("Analytics: "), 1);

    // A long session rolls over as often as it needs, never passing the cap.
    const std::string line = "{\"name\":\"" + std::string(1000, 'e') + "\"}";
    for (uintmax_t written = 0; written < 3 * AnalyticsLog::kMaxBytes; written += line.size() + 1) {
        analytics.Append(line);
        analytics.Flush();
        ASSERT_LE(std::filesystem::file_size(current), AnalyticsLog::kMaxBytes);
    }
    analytics.Close();
    EXPECT_LE(std::filesystem::file_size(older), AnalyticsLog::kMaxBytes);
    EXPECT_EQ(StoreTempFolder::ReadBytes(older).substr(0, line.size()), line) << "the oldest events were dropped";
    EXPECT_EQ(Log::Count("Analytics: "), 4);
}

}  // namespace
}  // namespace korvex
