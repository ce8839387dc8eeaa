/*
 * Maps resource paths to recipes and runs them on request. Both Instantiate forms look the path
 * up, and on a hit call the recipe inside a BuildScope that lasts until they return.
 */
#include "platform/TemplateRegistry.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace korvex {

void TemplateRegistry::Register(const std::string& path, TemplateRecipe recipe) {
    // Registering a path again replaces its earlier recipe.
    recipes[path] = std::move(recipe);
}

bool TemplateRegistry::Exists(const std::string& path) const { return recipes.contains(path); }

GameObject* TemplateRegistry::Instantiate(const std::string& path, Transform* parent) {
    auto it = recipes.find(path);
    if (it == recipes.end()) {
        Log::Write("Template not found: \"" + path + "\"");
        return nullptr;
    }
    BuildScope build;
    return it->second(parent);
}

GameObject* TemplateRegistry::Instantiate(const std::string& path, const glm::vec3& position,
                                          const glm::quat& rotation, Transform* parent) {
    auto it = recipes.find(path);
    if (it == recipes.end()) {
        Log::Write("Template not found: \"" + path + "\"");
        return nullptr;
    }
    BuildScope build;
    GameObject* root = it->second(parent);
    // The pose is applied before the build scope closes, and it is a world pose even under a
    // parent.
    if (root) root->transform.SetPositionAndRotation(position, rotation);
    return root;
}

std::vector<std::string> TemplateRegistry::PathsUnder(const std::string& folder) const {
    std::vector<std::string> paths;
    // The map is sorted, so matching paths sit together and the first mismatch ends the walk. The
    // match is on plain text: "Levels" would also accept "Levels2/A".
    for (auto it = recipes.lower_bound(folder); it != recipes.end() && it->first.starts_with(folder); ++it)
        paths.push_back(it->first);
    return paths;
}

}  // namespace korvex
