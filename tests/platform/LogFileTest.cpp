#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/StoreTempFolder.h"

namespace korvex {
namespace {

std::filesystem::path Session(const StoreTempFolder& folder, int age) {
    return folder / (std::string(LogFile::kFileName) + (age > 0 ? "." + std::to_string(age) : ""));
}

TEST(LogFile, FollowsXdgStateHomeThenHome) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/p", "/xdg/korvex"},
        {"relative/xdg", "/home/p", "/home/p/.local/state/korvex"},
        {"", "/home/p", "/home/p/.local/state/korvex"},
        {nullptr, "/home/p", "/home/p/.local/state/korvex"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgStateHome ? c.xdgStateHome : "(unset)") + " | " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(LogFile::Resolve(c.xdgStateHome, c.home), std::filesystem::path(c.expected));
    }
}

TEST(LogFile, EachSessionGetsAFileAndOnlyTheLastFewAreKept) {
    const StoreTempFolder folder;
    std::string error;
    for (int session = 1; session <= LogFile::kKeptSessions + 2; ++session) {
        ASSERT_TRUE(LogFile::Open(folder.Path(), error)) << error;
        Log::Write("session " + std::to_string(session));
        LogFile::Close();
    }
    Log::Write("after the close");
    const int last = LogFile::kKeptSessions + 2;
    for (int age = 0; age < LogFile::kKeptSessions; ++age) {
        const std::string text = StoreTempFolder::ReadBytes(Session(folder, age));
        EXPECT_EQ(text.rfind("korvex log of the session started ", 0), 0u) << text;
        EXPECT_NE(text.find("\nsession " + std::to_string(last - age) + "\n"), std::string::npos)
            << "file " << age << ": " << text;
        EXPECT_EQ(text.find("after the close"), std::string::npos) << "a closed file took a line";
    }
    EXPECT_FALSE(std::filesystem::exists(Session(folder, LogFile::kKeptSessions)));
}

TEST(LogFile, ASessionsFileStopsAtItsCapWithANote) {
    const StoreTempFolder folder;
    std::string error;
    ASSERT_TRUE(LogFile::Open(folder / "made/on/the/way", error)) << error;
    const std::string line(Log::kMaxLineBytes, 'z');
    for (size_t written = 0; written < 2 * LogFile::kMaxBytes; written += line.size()) Log::Write(line);
    LogFile::Close();
    const std::filesystem::path file = folder / "made/on/the/way" / std::string(LogFile::kFileName);
    const std::string text = StoreTempFolder::ReadBytes(file);
    EXPECT_LE(text.size(), LogFile::kMaxBytes + 100);
    EXPECT_GT(text.size(), LogFile::kMaxBytes - 2 * line.size());
    EXPECT_NE(text.find("the log file is full"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotBeMadeSaysWhyAndKeepsNothingOnDisk) {
    const StoreTempFolder folder;
    StoreTempFolder::WriteBytes(folder / "file", "not a folder");
    std::string error;
    EXPECT_FALSE(LogFile::Open(folder / "file" / "korvex", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(LogFile::Open({}, error));
    EXPECT_NE(error.find("XDG_STATE_HOME"), std::string::npos) << error;
    Log::Write("goes nowhere but the sink");
    EXPECT_TRUE(Log::Contains("goes nowhere but the sink"));
}

}  // namespace
}  // namespace korvex
