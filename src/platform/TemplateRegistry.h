#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvex {

class GameObject;
class Transform;

/// Builds a fresh object tree under `parent` (which may be null) and returns its root.
using TemplateRecipe = std::function<GameObject*(Transform* parent)>;

/// Templates registered under resource paths ("Levels/Level 1", "Vehicles/Car/Car 0").
/// Instantiating runs the recipe inside one build, so every Awake of the tree runs before any Start.
class TemplateRegistry {
public:
    void Register(const std::string& path, TemplateRecipe recipe);
    bool Exists(const std::string& path) const;
    /// A fresh tree at the given world pose, or nullptr with one log line naming a missing path.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    /// Every registered path that starts with `folder` (e.g. "Levels/"), in path order.
    std::vector<std::string> PathsUnder(const std::string& folder) const;
    void Clear() { recipes.clear(); }

private:
    std::map<std::string, TemplateRecipe> recipes;
};

}  // namespace korvex
