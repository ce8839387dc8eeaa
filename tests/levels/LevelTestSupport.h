#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// A fresh engine, an empty in-memory store, catalogue cells at their authored values and an
/// analytics file of the test's own that the test can read back.
class LevelFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        AdService::Instance().Reset(folder.Path());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AdService::Instance().Reset({});
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    GameCells& Cells() { return GameCells::Get(); }
    KeyValueStore& Store() { return KeyValueStore::Instance(); }

    std::vector<std::string> AnalyticsLines() const {
        AdService::Instance().FlushAnalytics();  // the game flushes at each frame end; these tests read mid-frame
        std::ifstream file(folder.Path() / std::string(AnalyticsLog::kFileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    /// Analytics lines that contain `fragment`.
    int AnalyticsCount(const std::string& fragment) const {
        const std::vector<std::string> lines = AnalyticsLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }

    StoreTempFolder folder;
};

}  // namespace korvex::test
