#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "console/ConsoleMenu.h"
#include "economy/SavedFlags.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/input/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// What a player or a recording could see of the scene: every object's place, size and showing, the
/// colours it is drawn in, the texts, fills and canvases of the interface, the live camera's framing,
/// the sky, the outlines and the clock's pace. Two runs that differ only in a console entry nothing
/// reads leave the same picture.
std::string Picture() {
    std::string out;
    char buffer[256];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(buffer, sizeof(buffer), format, values...);
        out += buffer;
    };
    auto addColor = [&](const glm::vec4& c) { add("(%.3f %.3f %.3f %.3f)", c.r, c.g, c.b, c.a); };
    for (GameObject* object : Engine::Get().Objects()) {
        if (object->IsBeingDestroyed()) continue;
        const glm::vec3 p = object->transform.Position(), s = object->transform.LocalScale();
        add("\n%s %d %.2f %.2f %.2f %.3f %.3f %.3f", object->Name().c_str(), object->ActiveInHierarchy() ? 1 : 0, p.x,
            p.y, p.z, s.x, s.y, s.z);
        if (MeshRenderer* renderer = object->GetComponent<MeshRenderer>()) {
            const Material* drawn = renderer->HasOwnMaterial(0) ? &renderer->Material() : renderer->SharedMaterial().get();
            if (drawn) {
                out += " " + drawn->Name();
                for (std::string_view property : {MaterialProperty::BaseColor, MaterialProperty::VerticalFogColor,
                                                  MaterialProperty::WaterSurfaceColor, MaterialProperty::WaterDepthColor})
                    addColor(drawn->GetColor(property));
            }
        }
        if (const TextLabel* text = object->GetComponent<TextLabel>()) out += " '" + text->Text() + "'";
        if (const FillImage* fill = object->GetComponent<FillImage>()) add(" fill %.3f", fill->FillAmount());
        if (const UiCanvas* canvas = object->GetComponent<UiCanvas>()) add(" alpha %.2f", canvas->groupAlpha);
        if (const Joystick* stick = object->GetComponent<Joystick>()) add(" hidden %d", stick->hidden ? 1 : 0);
    }
    if (const VirtualCamera* live = VirtualCamera::Live()) {
        add("\nlive %s %.2f", live->gameObject().Name().c_str(), live->cameraDistance);
        addColor(glm::vec4(live->trackedObjectOffset, 0.0f));
    }
    if (const MaterialPtr& sky = Graphics::Get().Sky()) addColor(sky->GetColor(MaterialProperty::SkyTint));
    add("\noutlines %d pace %.2f", Graphics::Get().Environment().outlinesEnabled ? 1 : 0, Time::TimeScale());
    return out;
}

/// A value of the entry's type other than the one it holds.
ConsoleValue OtherValue(const ConsoleEntry& entry, const UAConsoleController& console) {
    const ConsoleValue now = entry.read(console);
    switch (entry.type) {
        case ConsoleValueType::Bool: return !std::get<bool>(now);
        case ConsoleValueType::Int:
        case ConsoleValueType::Variant: {
            const int held = std::get<int>(now);
            return held + 1 <= entry.max ? held + 1 : held - 1;
        }
        case ConsoleValueType::Float: {
            const float held = std::get<float>(now);
            const float step = static_cast<float>((entry.max - entry.min) * 0.25);
            return held + step <= entry.max ? held + step : held - step;
        }
        case ConsoleValueType::Color: return glm::vec4(0.9f, 0.1f, 0.6f, 1.0f);
    }
    return now;
}

/// Entries whose readers act only with another entry set or an action run; both runs do the same.
struct Staging {
    const char* entry;
    std::function<void(UAConsoleController&)> before;  // in both runs, before the write
    std::function<void(UAConsoleController&)> after;   // in both runs, after it
};
const Staging kStagings[] = {
    {"Levels/CurrentLevel", nullptr, [](UAConsoleController& console) { console.LoadNewLevel(); }},
    {"UI/Idle Earnings/AmountIdleEarningsOnEnable",
     [](UAConsoleController& console) { console.forceEnableIdleEarnings->SetValue(true); }, nullptr},
};

/// The game scene of the second world with both weapons, one console entry changed (or none), then a little play: the
/// loading screen lifts, cash is dropped far off, zombies are killed, the vehicle drives into a
/// crowd and onto a survivor stand, the upgrades panel opens and the run ends; then the scene
/// reloads, as a world change does. The pictures during and after the play, and after the reload.
/// A seed whose second world draws a fat zombie and a charger.
constexpr uint64_t kSeed = 7;

class ConsoleEntryReaders : public EngineFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    std::pair<std::string, std::string> Play(const ConsoleEntry* changed) {
        Engine::Reset();
        Random::Seed(kSeed);
        // The second world, with both weapons: every kind of zombie may come, every weapon shows.
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore& store = KeyValueStore::OpenInstanceInMemory();
        store.SetInt(SaveKeys::kLevelsUnlocked, 1);
        store.SetInt(SaveKeys::kCurrentLevel, 1);
        SavedFlags::SetTrueFalse(store, SaveKeys::kUnlockedGun, true);
        SavedFlags::SetTrueFalse(store, SaveKeys::kUnlockedRocketLauncher, true);
        // The tutorial would freeze the play for its panels; only its own entry plays it.
        if (entry().FullPath() != "UI/DisableTutorial") store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        AdService::Instance().Reset({});
        GameServices::InstallHooks();
        GameContent::Install();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(2);
        UAConsoleController& console = *UAConsoleController::instance;
        const Staging* staging = nullptr;
        for (const Staging& s : kStagings)
            if (entry().FullPath() == s.entry) staging = &s;
        if (staging && staging->before) staging->before(console);
        if (changed) changed->write(console, OtherValue(*changed, console));
        if (staging && staging->after) staging->after(console);
        Frames(2);
        GameCells& cells = GameCells::Get();
        cells.triggerUITransition.Invoke();
        KorvexController& vehicle = *KorvexController::instance;
        const glm::vec3 home = vehicle.transform().Position();
        SpawnParticleEffects::instance->SpawnMoney(home + glm::vec3(30.0f, 1.0f, 0.0f));
        Seconds(1.0);
        int killed = 0;
        for (const Ref<ZombieController>& zombie : ZombieManager::instance->zombies)
            if (ZombieController* live = zombie.Get(); live && killed < 40) {
                live->KillZombie();
                ++killed;
            }
        Seconds(1.0);
        // Beside a crowd further on: the guns and rockets open up.
        if (ZombieManager::instance->zombies.size() > 60)
            if (ZombieController* next = ZombieManager::instance->zombies[60].Get())
                PutVehicleAt(next->transform().Position() + glm::vec3(0.0f, 0.0f, -8.0f));
        Seconds(4.0);
        const std::string fought = Picture();
        // Stands far off lie in culled sections: looked up whether shown or not. The choice stops play.
        for (GameObject* object : Engine::Get().Objects())
            if (object->CompareTag("SurvivorStand")) {
                PutVehicleAt(object->transform.Position() + glm::vec3(0.0f, 0.0f, -3.0f));  // off its platform
                vehicle.OnTriggerEnter(*object->GetComponent<BoxCollider>());  // a teleport is no drive in
                Seconds(1.0);
                break;
            }
        cells.openUpgradesPanelEvent.Invoke();
        Seconds(1.0);
        vehicle.OutOfGas();
        Seconds(1.0);
        const std::string played = fought + Picture();
        UAConsoleController::instance->ResetLevel();
        Frames(2);
        cells.triggerUITransition.Invoke();
        Seconds(1.0);
        return {played, Picture()};
    }
    static void PutVehicleAt(const glm::vec3& at) {
        KorvexController& vehicle = *KorvexController::instance;
        vehicle.transform().SetPosition({at.x, vehicle.transform().Position().y, at.z});
    }
    static const ConsoleEntry& entry() { return ConsoleEntries()[GetParam()]; }
};

TEST_P(ConsoleEntryReaders, ChangingTheEntryChangesWhatTheGameShows) {
    const auto [playedBefore, reloadedBefore] = Play(nullptr);
    const auto [played, reloaded] = Play(&entry());
    EXPECT_TRUE(played != playedBefore || reloaded != reloadedBefore)
        << entry().FullPath() << ": nothing in the game reads it";
}

std::string EntryTestName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = ConsoleEntries()[info.param].FullPath();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, ConsoleEntryReaders, ::testing::Range<size_t>(0, ConsoleEntries().size()),
                         EntryTestName);

}  // namespace
}  // namespace korvex::test
