/*
 * Carries the staging flags of the command line into components that live in the persistent scene,
 * outside the level scenes. CheckStaging tests the texts, and InstallStaging looks them up again
 * without testing, so the check has to pass first. From then on the components do their work in
 * their own frame updates.
 */
#include "app/StagingOptions.h"

#include "app/ConsoleStaging.h"
#include "console/ConsoleValueText.h"
#include "app/CreativeMode.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace korvex {

namespace {

GameObject* PersistentObject(const char* name) {
    SceneManager& scenes = Engine::Get().Scenes();
    GameObject* object = GameObject::Create(name);
    scenes.MoveGameObjectToScene(object, scenes.PersistentScene());
    return object;
}

// Needs a text that CheckStaging has passed, because the entry and the parsed value are
// dereferenced directly. "Camera/CameraTilt=20" splits at index 17 into the path and "20".
ConsoleStaging::StagedEntry ParsedEntry(const std::string& assignment) {
    const size_t equals = assignment.find('=');
    const ConsoleEntry* entry = FindConsoleEntry(std::string_view(assignment).substr(0, equals));
    std::string ignored;
    return {entry, *ParseConsoleValue(*entry, std::string_view(assignment).substr(equals + 1), ignored)};
}

}  // namespace

std::string CheckStaging(const LaunchOptions& options) {
    // Entries are checked before actions, and the first error ends the check.
    for (const std::string& assignment : options.sets)
        if (std::string error = CheckStagedEntry(assignment); !error.empty()) return error;
    for (const std::string& action : options.actions)
        if (std::string error = CheckStagedAction(action); !error.empty()) return error;
    return {};
}

CreativeMode* InstallStaging(const LaunchOptions& options) {
    if (!options.sets.empty() || !options.actions.empty()) {
        auto* staging = PersistentObject("Console Staging")->AddComponent<ConsoleStaging>();
        for (const std::string& assignment : options.sets) staging->entries.push_back(ParsedEntry(assignment));
        for (const std::string& action : options.actions) staging->actions.push_back(FindConsoleAction(action));
    }
    // Null tells RunGame that there is no console window to draw.
    if (!options.creative) return nullptr;
    auto* creative = PersistentObject("Creative Mode")->AddComponent<CreativeMode>();
    creative->window.open = options.consoleOpen;
    return creative;
}

}  // namespace korvex
