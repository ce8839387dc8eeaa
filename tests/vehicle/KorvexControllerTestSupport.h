#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "VehicleTestSupport.h"
#include "content/EffectTemplates.h"
#include "content/vehicles/FuelContent.h"
#include "content/vehicles/VehicleContent.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/DrivingContent.h"
#include "platform/Engine.h"
#include "platform/ObjectPool.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {

/// Records raises of events, in order, by the event's name.
class EventJournal : public Object {
public:
    EventJournal() : Object("event journal") {}
    void Listen(ScriptableEvent& event) {
        event.OnInvoked.Add(this, "journal", [this, name = event.Name()] { raised.push_back(name); });
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(raised.begin(), raised.end(), name)); }
    std::vector<std::string> raised;
};

/// The game's vehicle as the scene builds it: a floating body with the driving controller and the
/// vehicle controller, the registered models and bill, an empty in-memory store and an analytics
/// file of the test's own. Tests write saved values first, then call BuildVehicle.
class KorvexControllerFixture : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        KeyValueStore::OpenInstanceInMemory();
        AdService::Instance().Reset(folder.Path());
        RegisterVehicleTemplates();
        RegisterEffectTemplates();
    }
    void TearDown() override {
        VehicleFixture::TearDown();
        AdService::Instance().Reset({});
        KeyValueStore::OpenInstanceInMemory();
    }

    KorvexController& BuildVehicle() {
        vehicle = GameObject::Create("Vehicle");
        body = FloatingBody(*vehicle);
        BuildScope build;
        driving = AddDrivingController(*vehicle, *body);
        saws = GameObject::Create("Saws", &vehicle->transform);
        gun = GameObject::Create("Gun", &vehicle->transform);
        gun->SetActive(false);
        rocketLauncher = GameObject::Create("Rocket Launcher", &vehicle->transform);
        rocketLauncher->SetActive(false);
        GameObject* vacuum = GameObject::Create("Vacuum");
        vacuumSphere = vacuum->AddComponent<SphereCollider>();
        vacuumSphere->SetTrigger(true);
        parts = AddKorvexController(*vehicle, *body, cells, {saws, gun, rocketLauncher, vacuumSphere, nullptr});
        controller = parts.controller;
        return *controller;
    }

    KeyValueStore& Store() { return KeyValueStore::Instance(); }

    /// Lands `count` bills on the stack, as the flying bills' arrivals do.
    void AddBills(int count) {
        for (int i = 0; i < count; ++i) controller->AddCashToStack();
    }

    /// A collider on a fresh object tagged `tag` (static, switched off so it never touches anything).
    Collider& TaggedCollider(const std::string& tag, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(tag + " volume", parent);
        object->SetTag(tag);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetEnabled(false);
        return *box;
    }

    std::vector<std::string> AnalyticsLines() const {
        AdService::Instance().FlushAnalytics();  // the game flushes at each frame end; these tests read mid-frame
        std::ifstream file(folder.Path() / std::string(AnalyticsLog::kFileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    int AnalyticsCount(const std::string& fragment) const {
        const std::vector<std::string> lines = AnalyticsLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    GameObject* Model() const { return controller->currentVehicleInstance.Get(); }

    StoreTempFolder folder;
    GameObject* vehicle = nullptr;
    Rigidbody* body = nullptr;
    PlayerTopDownDrivingController* driving = nullptr;
    GameObject* saws = nullptr;
    GameObject* gun = nullptr;
    GameObject* rocketLauncher = nullptr;
    SphereCollider* vacuumSphere = nullptr;
    KorvexControllerParts parts;
    KorvexController* controller = nullptr;
    EventJournal journal;
};

}  // namespace korvex::test
