#pragma once
#include <memory>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "retention/AdTestSupport.h"
#include "retention/DormantVehicle.h"

namespace korvex::test {

/// A shop test's world: fresh cells and in-memory store, analytics captured, a dormant car as the
/// vehicle, ads switched off unless a test switches them on.
class ShopFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        store = &KeyValueStore::OpenInstanceInMemory();
        capture = std::make_unique<AnalyticsCapture>();
        vehicle = std::make_unique<DormantVehicle>();
        GameCells::Get().adsEnabled.SetValue(false);
    }
    void TearDown() override {
        vehicle.reset();
        EngineFixture::TearDown();
        capture.reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
    }

    /// Ads on, with a video ready to be shown.
    void VideoReady() {
        GameCells::Get().adsEnabled.SetValue(true);
        AdService::Instance().Advance(AdService::kVideoReadyDelay + 0.01f);
        GameCells::Get().adsAvailable.SetValue(AdService::Instance().HasRewardedVideo());
    }
    /// Lets the video being shown play to its end, so its reward is handed out.
    void WatchToTheEnd() { AdService::Instance().Advance(AdService::kVideoLength + 0.01f); }

    int Bank() const { return GameCells::Get().cashInBank.Value(); }
    int SavedBank() const { return store->GetInt("CashInBank"); }

    KeyValueStore* store = nullptr;
    std::unique_ptr<AnalyticsCapture> capture;
    std::unique_ptr<DormantVehicle> vehicle;
};

}  // namespace korvex::test
