#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyEvent.h"
#include "retention/DailyEventSlot.h"
#include "retention/DailyEventsController.h"

namespace korvex::test {

/// A fresh engine, an empty memory store, the catalogue cells, a frozen local clock, and a bare
/// daily-events scene: the controller, three rows and a popup.
class DailyEventsFixture : public EngineFixture {
protected:
    static inline const LocalDateTime kMorning = LocalDateTime::At(2027, 3, 7, 10, 0, 0);

    void SetUp() override {
        EngineFixture::SetUp();
        KeyValueStore::OpenInstanceInMemory();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        GameCells::Get().currentLevel.SetValue(1);
        LocalClock::Get().Freeze(kMorning);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    static KeyValueStore& Store() { return KeyValueStore::Instance(); }
    static GameCells& Cells() { return GameCells::Get(); }

    /// Four missions of three kinds, so that a draw always holds at least one kill mission.
    static std::vector<std::shared_ptr<DailyEvent>> TestMissions() {
        return {std::make_shared<DailyEvent>("Kill 3 zombies", DailyEventType::KillXZombies, 3, 100),
                std::make_shared<DailyEvent>("Kill 5 zombies", DailyEventType::KillXZombies, 5, 250),
                std::make_shared<DailyEvent>("Refuel twice", DailyEventType::RefuelXTimes, 2, 40),
                std::make_shared<DailyEvent>("Buy an upgrade", DailyEventType::BuyXUpgrades, 1, 70)};
    }

    /// Builds the scene in one build, as a scene load does; the controller wakes as it closes.
    DailyEventsController* Build(std::vector<std::shared_ptr<DailyEvent>> missions = TestMissions()) {
        BuildScope build;
        root = GameObject::Create("Daily Events");
        controller = root->AddComponent<DailyEventsController>();
        controller->allDailyEventTypes = std::move(missions);
        controller->cashInBank = &Cells().cashInBank;
        controller->currentLevel = &Cells().currentLevel;
        rows.clear();
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
            GameObject* row = GameObject::Create("Row " + std::to_string(i), &root->transform);
            auto* slot = row->AddComponent<DailyEventSlot>();
            slot->objectiveText = GameObject::Create("Objective", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmount =
                GameObject::Create("Reward Amount", &row->transform)->AddComponent<TextLabel>();
            slot->rewardAmountGO = &slot->rewardAmount->gameObject();
            slot->checkMark = GameObject::Create("Check Mark", &row->transform);
            slot->checkMark->SetActive(false);
            controller->slots.push_back(slot);
            rows.push_back(slot);
        }
        popup = GameObject::Create("Popup", &root->transform);
        controller->dailyCompleteText = popup->AddComponent<TextLabel>();
        controller->dailyCompleteGO = popup;
        popup->SetActive(false);
        return controller;
    }

    /// Quits and starts again on the same store: every object and the frozen clock's reset go, the
    /// clock is frozen again where it was (or at `at`), and the scene is built anew with fresh missions.
    DailyEventsController* Restart(const LocalDateTime* at = nullptr) {
        const LocalDateTime now = at ? *at : LocalClock::Get().Now();
        Engine::Reset();
        LocalClock::Get().Freeze(now);
        return Build();
    }

    /// The slot holding the first open mission of `type`, or -1.
    int SlotOf(DailyEventType type) const {
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i)
            if (DailyEvent* mission = controller->MissionAt(i); mission && mission->dailyEventType == type)
                return i;
        return -1;
    }
    std::vector<int> SavedPositions() const {
        std::vector<int> positions;
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i)
            positions.push_back(Store().GetInt(SaveKeys::DailyEventKey(i)));
        return positions;
    }
    /// Saves a day's draw by hand, as an earlier run would have left it.
    static void SaveDraw(const std::string& date, const std::vector<int>& positions,
                         const std::vector<int>& remaining, const std::vector<bool>& completed) {
        Store().SetString(SaveKeys::kLastDate, date);
        for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i) {
            Store().SetInt(SaveKeys::DailyEventKey(i), positions[static_cast<size_t>(i)]);
            Store().SetInt(SaveKeys::DailyEventAmountToCompleteKey(i), remaining[static_cast<size_t>(i)]);
            Store().SetString(SaveKeys::DailyEventCompletedKey(i),
                              completed[static_cast<size_t>(i)] ? "True" : "False");
        }
    }

    GameObject* root = nullptr;
    DailyEventsController* controller = nullptr;
    std::vector<DailyEventSlot*> rows;
    GameObject* popup = nullptr;
};

}  // namespace korvex::test
