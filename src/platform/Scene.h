#pragma once
#include <string>
#include <vector>

namespace korvex {

class GameObject;

/// A loaded scene: its build index and name. The engine owns its objects; a scene knows which
/// root objects are its own.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex(buildIndex), name(std::move(name)) {}

    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class SceneManager;
    int buildIndex;
    std::string name;
    bool loaded = false;
};

}  // namespace korvex
