#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class Component;
class GameObject;

/// Where a component names the scene references it cannot work without (see
/// `Component::RequiredReferences`). Each unset one becomes a line
/// "Object/Path: Type.field is not set". Optional references are simply not named.
class ReferenceCheck {
public:
    /// A pointer, handle, shared pointer or function that must be set.
    template <class T>
    void Require(const char* field, const T& reference) {
        if (!reference) Missing(field, "is not set");
    }
    /// A list that needs at least one entry and no empty ones.
    template <class List>
    void RequireEach(const char* field, const List& list) {
        if (list.empty()) Missing(field, "is empty");
        for (const auto& entry : list)
            if (!entry) Missing(field, "has an empty entry");
    }
    /// An action list that must hold at least one call.
    template <class Actions>
    void RequireCalls(const char* field, const Actions& actions) {
        if (actions.Empty()) Missing(field, "has no calls");
    }
    /// A template path that must be registered.
    void RequireTemplate(const char* field, const std::string& path);
    /// A list of template paths, at least one, each registered.
    void RequireTemplates(const char* field, const std::vector<std::string>& paths);

    /// Every live object's components, active or not (idle pooled instances too), in creation order.
    static std::vector<std::string> FindMissingInLiveObjects();

private:
    void Missing(const char* field, const char* problem);

    const Component* current = nullptr;
    std::vector<std::string> lines;
};

/// "Object/Parent/Child": the names from the root down.
std::string ObjectPath(const GameObject& object);
/// The class name without its namespace ("KorvexController").
std::string ClassName(std::type_index type);

}  // namespace korvex
