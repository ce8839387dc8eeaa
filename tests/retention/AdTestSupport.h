#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace korvex::test {

/// Points the ad service at a fresh analytics file for the running test and reads it back.
class AnalyticsCapture {
public:
    AnalyticsCapture() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        std::string pattern = "/tmp/korvex-ads-" + name.substr(0, 60) + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
        folder = pattern;
        AdService::Instance().Reset(folder);
    }
    ~AnalyticsCapture() {
        AdService::Instance().Reset({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    std::vector<std::string> Lines() const {
        AdService::Instance().FlushAnalytics();  // the game flushes at each frame end; these tests read mid-frame
        std::ifstream file(folder / AnalyticsLog::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    /// Lines that contain every fragment.
    std::vector<std::string> LinesWith(const std::vector<std::string>& fragments) const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            bool all = true;
            for (const std::string& fragment : fragments)
                all = all && line.find(fragment) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }
    /// Design events named exactly `name`.
    std::vector<std::string> DesignEvents(const std::string& name) const {
        return LinesWith({"\"type\":\"design\"", "\"name\":\"" + name + "\""});
    }

private:
    std::filesystem::path folder;
};

/// Lets the service get a video ready, plays it under `placement` and runs it to its reward.
inline void EarnRewardedVideo(const std::string& placement) {
    AdService& ads = AdService::Instance();
    ads.Advance(AdService::kVideoReadyDelay + 0.01f);
    ads.PlayRewardedVideo(placement);
    ads.Advance(AdService::kVideoLength + 0.01f);
}

}  // namespace korvex::test
