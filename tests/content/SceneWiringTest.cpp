#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/GameLaunchFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "levels/LevelSpawner.h"
#include "platform/ObjectPool.h"
#include "platform/ReferenceCheck.h"
#include "platform/SceneManager.h"
#include "platform/TemplateRegistry.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

// TEMPORARY: component classes that nothing in the game creates yet. The change that places one
// removes it here (the test fails on an entry that is created).
const std::set<std::string> kNotPlacedYet = {
    // Driving kit pieces this game has no use for yet: "Xvel" is read by no pose (the driver figure
    // does not lean), nothing walks, and no body follows another through physics.
    "GetVelocity",
    "PlayerTopDownController",
    "PhysicsFollower",
    // No character is built from a shared skeleton yet (every body is baked or rigid), so no body
    // has another's bones to take.
    "RetargetRig",
    // Cell helpers that no content needs yet. The fuel bar reads the tank from the vehicle itself: a
    // fill bound to the tank cell would empty the tank when the HUD is built (the fill helper writes 0
    // into its cell), and the gauge's moving marker needs a world-space gauge, which the HUD is not.
    "ChangePositionBasedOnFloatScriptable",
    "UpdateFillBasedOnFloatData",
    // Keyed and untyped listeners: every cell the scenes wire today has a typed handle in the cells.
    "BoolDataListener",
    "EventListener",
    "RawScriptableDataListener",
    "RawScriptableEventListener",
    "TextDataLink",
    // The game has no vector cells or events.
    "Vector2ScriptableDataListener",
    "Vector2ScriptableEventListener",
    "Vector3ScriptableDataListener",
    "Vector3ScriptableEventListener",
    // No content needs yet a check on enable, a check against a second flag or an int, an event on
    // enabling or disabling, or a delayed raise; the tutorial is the likely user.
    "BoolDataListenerWithBoolCheck",
    "EventOnDisable",
    "EventOnEnable",
    "EventTriggerWithDelay",
    "IntScriptableDataListenerWithCheck",
    // Section entry strips that re-parent what crosses a border fought the section culling: zombies
    // chasing the vehicle and bills were moved into switched-off containers and play stalled.
    "DetectZombieEntered",
    // Pooled effects are returned by their spawner on a timer, sounds by the sound manager, and the
    // killers and pickups are met by the vehicle's own trigger handling.
    "DeactivatePooledObject",
    "PlayOnAwakeIfEnabled",
    "TriggerEventOnCollision",
};

// The folders that hold the game's components.
const std::vector<std::string> kGameFolders = {"cells",    "vehicle", "weapons",   "zombies",
                                               "levels",   "economy", "survivors", "retention",
                                               "feedback", "ui",      "console"};

constexpr int kPlayFrames = 3600;  // a minute of autopilot play: bills, splats and sounds get taken

std::string Lines(const std::set<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

struct ClassDeclaration {
    std::string base;
    bool isTemplate = false;
    bool inGameFolder = false;
};

/// Every `class X : public Y` under src/, keyed by X.
std::map<std::string, ClassDeclaration> ReadClassDeclarations() {
    static const std::regex declaration(
        R"((template\s*<[^;{]*>\s*)?class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(\w+))");
    std::map<std::string, ClassDeclaration> classes;
    const std::filesystem::path source(KORVEX_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".h") continue;
        const std::string folder = std::filesystem::relative(entry.path(), source).begin()->string();
        const bool inGame = std::find(kGameFolders.begin(), kGameFolders.end(), folder) != kGameFolders.end();
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
            classes[(*match)[2]] = {(*match)[3], (*match)[1].matched, inGame};
    }
    return classes;
}

/// The concrete component classes of the game folders (class templates are counted through their subclasses).
std::set<std::string> GameComponentClasses() {
    const std::map<std::string, ClassDeclaration> classes = ReadClassDeclarations();
    auto isComponent = [&](std::string name) {
        for (int depth = 0; depth < 16; ++depth) {
            if (name == "Component") return true;
            const auto found = classes.find(name);
            if (found == classes.end()) return false;
            name = found->second.base;
        }
        return false;
    };
    std::set<std::string> components;
    for (const auto& [name, declaration] : classes)
        if (declaration.inGameFolder && !declaration.isTemplate && isComponent(name)) components.insert(name);
    return components;
}

/// The game launched as a player launches it, on a fresh save that stands in world `world`.
class SceneWiring : public GameLaunchFixture {
protected:
    /// Every level template the game registers, in path order.
    std::vector<std::string> LevelTemplates() {
        Engine::Reset();
        GameContent::Install();
        std::vector<std::string> paths = Engine::Get().Templates().PathsUnder(LevelSpawner::kLevelFolder);
        // In world order: "Level 2" before "Level 10".
        std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return paths;
    }

    /// Plays world `world` for a while with the autopilot, then takes one of every other template from
    /// the pool; returns the unset required references, each line once.
    std::set<std::string> PlayWorld(int world) {
        Launch(world);
        Frames(2);  // the loading scene is up and the game scene is built under it
        std::vector<std::string> lines = ReferenceCheck::FindMissingInLiveObjects();
        Frames(kPlayFrames);
        for (std::string& line : ReferenceCheck::FindMissingInLiveObjects()) lines.push_back(std::move(line));
        EXPECT_GT(ZombieManager::instance ? ZombieManager::instance->KillCount() : 0, 0)
            << "world " << world << ": nothing was killed, so no drop was spawned and checked";
        TakeEveryTemplate();
        Frames(1);
        for (std::string& line : ReferenceCheck::FindMissingInLiveObjects()) lines.push_back(std::move(line));
        for (const std::type_index& type : Engine::Get().CreatedComponentTypes())
            created.insert(ClassName(type));
        return {lines.begin(), lines.end()};
    }

    std::string SpawnedLevelName() const {
        for (GameObject* object : Engine::Get().Objects())
            if (auto* spawner = object->GetComponent<LevelSpawner>(); spawner && spawner->spawnedLevel)
                return spawner->spawnedLevel->Name();
        return {};
    }

    std::set<std::string> created;  // class names of every component made, over all runs

private:
    void Launch(int world) {
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, world);
        KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, world);
        AdService::Instance().Reset({});
        LocalClock::Get().Freeze(LocalDateTime::At(2026, 12, 22, 10, 0, 0));
        Random::Seed(7);
        GameServices::InstallHooks();
        GameContent::Install();
        SceneManager& scenes = Engine::Get().Scenes();
        scenes.LoadScene(GameContent::kLoadingScene);
        GameObject* driver = GameObject::Create("Autopilot");
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<Autopilot>();
    }

    /// Levels come through the world loop; every other template is taken the way the game takes it.
    static void TakeEveryTemplate() {
        const glm::vec3 farAway{0.0f, -500.0f, 0.0f};
        for (const std::string& path : Engine::Get().Templates().PathsUnder(""))
            if (path.rfind(LevelSpawner::kLevelFolder, 0) != 0) Engine::Get().Pool().Take(path, farAway);
    }
};

TEST_F(SceneWiring, EveryWorldPlaysWithEveryRequiredReferenceSetAndEveryComponentClassBuilt) {
    const std::vector<std::string> levels = LevelTemplates();
    ASSERT_FALSE(levels.empty()) << "no level template is registered under \"" << LevelSpawner::kLevelFolder
                                 << "\"";
    for (size_t world = 0; world < levels.size(); ++world) {
        std::set<std::string> missing;
        for (const std::string& line : PlayWorld(static_cast<int>(world))) missing.insert(line);
        EXPECT_EQ(LevelSpawner::kLevelFolder + SpawnedLevelName(), levels[world])
            << "world " << world << " does not load its own template";
        EXPECT_TRUE(missing.empty()) << "world " << world
                                     << " has unset required references:" << Lines(missing);
    }
    const std::set<std::string> classes = GameComponentClasses();
    for (const std::string& name : kNotPlacedYet)
        EXPECT_TRUE(classes.count(name))
            << "not a component class of the game, remove it from kNotPlacedYet: " << name;
    std::set<std::string> neverCreated;
    for (const std::string& name : classes) {
        if (kNotPlacedYet.count(name))
            EXPECT_FALSE(created.count(name)) << "built now, remove it from kNotPlacedYet: " << name;
        else if (!created.count(name))
            neverCreated.insert(name);
    }
    EXPECT_TRUE(neverCreated.empty())
        << "component classes that no scene, template or content builder creates:" << Lines(neverCreated);
}

TEST(ComponentCensus, FindsTheGameComponentClassesInTheSource) {
    const std::set<std::string> classes = GameComponentClasses();
    for (const char* name : {"KorvexController", "ZombieController", "BoolScriptableDataListener",
                             "BakedMeshAnimator", "ScriptableEventListenerInvokeWithDelayWithBoolCheck"})
        EXPECT_TRUE(classes.count(name)) << name;
    EXPECT_FALSE(classes.count("DataListener")) << "a class template is built through its subclasses";
    EXPECT_FALSE(classes.count("MeshRenderer")) << "engine components are not the game's";
    EXPECT_FALSE(classes.count("IntScriptableData")) << "cells are not components";
}

}  // namespace
}  // namespace korvex::test
