#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Log.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AnalyticsLog.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

struct LinkCase {
    const char* name;
    std::string fileName;                                   // the game's file the link stands in for
    bool targetExists;                                      // the link points at a file with content
    std::function<void(const std::filesystem::path&)> use;  // opens and writes that file as the game does
};

class PlantedLink : public ::testing::TestWithParam<LinkCase> {};

// A link planted in the data folder must not send the game's writes to another file, nor create one.
TEST_P(PlantedLink, IsNeverFollowedAndIsRefusedInOneLine) {
    const LinkCase& link = GetParam();
    const StoreTempFolder root;
    const std::filesystem::path folder = root / "data";
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = root / "outside";
    if (link.targetExists) StoreTempFolder::WriteBytes(target, "not the game's");
    std::filesystem::create_symlink(target, folder / link.fileName);
    Log::Clear();

    link.use(folder);

    if (link.targetExists)
        EXPECT_EQ(StoreTempFolder::ReadBytes(target), "not the game's");
    else
        EXPECT_FALSE(std::filesystem::exists(target)) << "created through the link";
    EXPECT_TRUE(std::filesystem::is_symlink(folder / link.fileName));
    ASSERT_EQ(Log::Lines().size(), 1u) << (Log::Lines().empty() ? "no line" : Log::Lines().back());
    EXPECT_TRUE(Log::Contains("link")) << Log::Lines()[0];
}

void WriteASave(const std::filesystem::path& folder) {
    KeyValueStore store(folder);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("CashInBank", 5);
    store.CommitFrame();
}

void WriteAnalytics(const std::filesystem::path& folder) {
    AnalyticsLog analytics;
    analytics.Open(folder);
    analytics.Append("{\"event\":\"level_started\"}");
    analytics.Close();
}

void TakeTheLock(const std::filesystem::path& folder) {
    DataFolderLock lock(folder);
    EXPECT_EQ(lock.GetStatus(), DataFolderLock::Status::Unavailable);
    Log::Write(lock.Reason());  // the launch reports it in its line
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, PlantedLink,
    ::testing::Values(LinkCase{"SaveToAMissingFile", "save.db", false, WriteASave},
                      LinkCase{"SaveToAnotherFile", "save.db", true, WriteASave},
                      LinkCase{"AnalyticsToAnotherFile", "analytics.jsonl", true, WriteAnalytics},
                      LinkCase{"LockToAMissingFile", "korvex.lock", false, TakeTheLock}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvex
