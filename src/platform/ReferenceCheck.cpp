/*
 * Collects a line of text for each problem with a reference that live components declare as
 * required. The walk in FindMissingInLiveObjects sets `current` before calling a component's
 * RequiredReferences, which calls back into the Require functions; these report through Missing,
 * which reads `current` to name the culprit.
 */
#include "platform/ReferenceCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"

namespace korvex {

void ReferenceCheck::RequireTemplate(const char* field, const std::string& path) {
    if (path.empty())
        Missing(field, "is not set");
    else if (!Engine::Get().Templates().Exists(path))
        Missing(field, ("names the unregistered template \"" + path + "\"").c_str());
}

void ReferenceCheck::RequireTemplates(const char* field, const std::vector<std::string>& paths) {
    if (paths.empty()) Missing(field, "is empty");
    for (const std::string& path : paths) RequireTemplate(field, path);
}

// Dereferences `current`, so it may run only during the walk.
void ReferenceCheck::Missing(const char* field, const char* problem) {
    lines.push_back(ObjectPath(current->gameObject()) + ": " + ClassName(typeid(*current)) + "." + field +
                    " " + problem);
}

std::vector<std::string> ReferenceCheck::FindMissingInLiveObjects() {
    ReferenceCheck check;
    for (const GameObject* object : Engine::Get().Objects()) {
        if (object->IsBeingDestroyed()) continue;
        for (const auto& component : object->Components()) {
            if (component->IsBeingDestroyed()) continue;
            check.current = component.get();
            component->RequiredReferences(check);
        }
    }
    return check.lines;
}

std::string ObjectPath(const GameObject& object) {
    std::string path = object.Name();
    // Prepends while climbing: "C" becomes "B/C", then "A/B/C".
    for (const Transform* up = object.transform.Parent(); up; up = up->Parent())
        path = up->gameObject().Name() + "/" + path;
    return path;
}

std::string ClassName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the `free` deleter; if it fails, the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Strip the namespace of the class itself, not of template arguments.
    const size_t open = name.find('<');
    // Searches backwards from the first '<', so "korvex::Cell<korvex::Item>" gives
    // "Cell<korvex::Item>". Without a '<', `open` is npos and the whole name is searched.
    const size_t colon = name.rfind("::", open);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace korvex
