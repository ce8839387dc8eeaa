#pragma once
#include <algorithm>
#include <vector>

namespace korvex {

/// The live members of one component class that list themselves (`Add` in OnEnable, `Remove` in
/// OnDisable), in the order they joined: what others look up instead of searching the whole scene.
/// Empty again after Engine::Reset, since every member is disabled on its way out.
template <class T>
class Registry {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T* member) {
        if (std::find(List().begin(), List().end(), member) == List().end()) List().push_back(member);
    }
    static void Remove(T* member) { std::erase(List(), member); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> members;
        return members;
    }
};

}  // namespace korvex
