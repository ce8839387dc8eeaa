/*
 * Draws the creative console each frame from the entry and action lists, so a new menu item needs
 * no code here unless it brings a new value type. Draw opens the window and walks the top groups;
 * DrawGroup draws one group's widgets and calls itself for the sub-groups. Entries are written at
 * once through their `write` function, while actions are only collected in `pressed` for the
 * caller to run. An action that needs confirming is held in `awaitingConfirmation` across frames
 * until the popup is answered.
 */
#include "console/ConsoleWindow.h"

#include <imgui.h>

#include <algorithm>
#include <climits>

#include "console/UAConsoleController.h"

namespace korvex {

namespace {

const ImVec2 kWindowPosition{12.0f, 12.0f};
const ImVec2 kWindowSize{470.0f, 620.0f};
constexpr float kWindowOpacity = 0.92f;  // the game shows through a little while entries change
constexpr float kDragStepsOverRange = 200.0f;  // a drag across the field's width covers its range

// Paths keep the order in which they are first met, entries before actions, so a path used only by
// actions comes after the entries' paths. ConsoleSubgroups takes its menu order from this.
std::vector<std::string> AllPaths() {
    std::vector<std::string> paths;
    auto add = [&paths](std::string_view path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.emplace_back(path);
    };
    for (const ConsoleEntry& entry : ConsoleEntries()) add(entry.path);
    for (const ConsoleAction& action : ConsoleActions()) add(action.path);
    return paths;
}

std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Value change per pixel of drag: a range of 0 to 20 gives 20 / 200 = 0.1. Spans above a million
// use 1 per pixel, since a two-hundredth of them would make small changes impossible.
float DragSpeed(const ConsoleEntry& entry) {
    const double span = entry.max - entry.min;
    return span > 1e6 ? 1.0f : static_cast<float>(span / kDragStepsOverRange);
}

// The widgets edit a local copy, which goes back through `write` only when it changed, so an
// untouched entry is not rewritten each frame. `read` must return the alternative that fits the
// entry's type, or std::get throws.
void DrawEntry(UAConsoleController& console, const ConsoleEntry& entry) {
    const std::string label(entry.name);
    ConsoleValue value = entry.read(console);
    bool changed = false;
    switch (entry.type) {
        case ConsoleValueType::Bool:
            changed = ImGui::Checkbox(label.c_str(), &std::get<bool>(value));
            break;
        case ConsoleValueType::Int: {
            int& number = std::get<int>(value);
            const int min = static_cast<int>(entry.min), max = static_cast<int>(entry.max);
            // The lower limit on speed keeps small ranges usable: 0 to 4 would give 0.02 per pixel
            // and is raised to 0.05. AlwaysClamp also holds numbers typed into the field within
            // the range, which ImGui does not do by default.
            changed = ImGui::DragInt(label.c_str(), &number, std::max(0.05f, DragSpeed(entry)), min, max, "%d",
                                     ImGuiSliderFlags_AlwaysClamp);
            break;
        }
        case ConsoleValueType::Float:
            changed = ImGui::DragFloat(label.c_str(), &std::get<float>(value), DragSpeed(entry),
                                       static_cast<float>(entry.min), static_cast<float>(entry.max), "%.2f",
                                       ImGuiSliderFlags_AlwaysClamp);
            break;
        case ConsoleValueType::Color:
            // ColorEdit4 reads and writes four floats in a row, so it gets the address of the
            // vector's first component.
            changed = ImGui::ColorEdit4(label.c_str(), &std::get<glm::vec4>(value).x);
            break;
        case ConsoleValueType::Variant: {
            int& index = std::get<int>(value);
            // The backing may hold an index that has no name; it is then shown as a number, e.g.
            // "(7)", rather than used to read past the names.
            const bool known = index >= 0 && index < static_cast<int>(entry.variants.size());
            const std::string shown = known ? std::string(entry.variants[static_cast<size_t>(index)])
                                            : "(" + std::to_string(index) + ")";
            if (ImGui::BeginCombo(label.c_str(), shown.c_str())) {
                for (size_t i = 0; i < entry.variants.size(); ++i) {
                    const std::string name(entry.variants[i]);
                    if (ImGui::Selectable(name.c_str(), static_cast<int>(i) == index)) {
                        index = static_cast<int>(i);
                        changed = true;
                    }
                }
                ImGui::EndCombo();
            }
            break;
        }
    }
    if (changed) entry.write(console, value);
}

}  // namespace

// Deeper paths are cut to one level below `path` and listed once: for "Visuals", the candidate
// "Visuals/Sizes/Big" gives "Visuals/Sizes". A group thus appears even when only its descendants
// hold items.
std::vector<std::string> ConsoleSubgroups(const std::string& path) {
    std::vector<std::string> children;
    const std::string prefix = path.empty() ? std::string() : path + "/";
    for (const std::string& candidate : AllPaths()) {
        // The slash at the end of the prefix keeps "Visuals" from matching "VisualsExtra", and the
        // size test drops `path` itself, which would otherwise make DrawGroup recurse without end.
        if (candidate.size() <= prefix.size() || candidate.compare(0, prefix.size(), prefix) != 0) continue;
        const size_t slash = candidate.find('/', prefix.size());
        std::string child = slash == std::string::npos ? candidate : candidate.substr(0, slash);
        if (std::find(children.begin(), children.end(), child) == children.end()) children.push_back(child);
    }
    return children;
}

void ConsoleWindow::Draw(UAConsoleController* console, std::vector<const ConsoleAction*>& pressed) {
    if (!open) return;
    // Position and size apply only while ImGui has no remembered layout for the window, so the
    // user's own placement is kept.
    ImGui::SetNextWindowPos(kWindowPosition, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(kWindowSize, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(kWindowOpacity);
    if (ImGui::Begin("Creative console (F1)", &open)) {
        if (!console) {
            ImGui::TextUnformatted("No play scene is loaded yet.");
        } else {
            for (const std::string& group : ConsoleSubgroups("")) {
                ImGui::SetNextItemOpen(true, ImGuiCond_FirstUseEver);
                if (ImGui::CollapsingHeader(group.c_str())) DrawGroup(*console, group, pressed);
            }
        }
    }
    // ImGui requires End after each Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
}

void ConsoleWindow::DrawGroup(UAConsoleController& console, const std::string& path,
                              std::vector<const ConsoleAction*>& pressed) {
    // The group's path goes on the ID stack so that equal labels in different groups remain
    // separate widgets.
    ImGui::PushID(path.c_str());
    for (const ConsoleEntry& entry : ConsoleEntries())
        if (entry.path == path) DrawEntry(console, entry);
    for (const ConsoleAction& action : ConsoleActions()) {
        if (action.path != path) continue;
        if (!ImGui::Button(std::string(action.name).c_str())) continue;
        if (action.confirm) {
            // The pointer refers to an element of the ConsoleActions() list and is kept over
            // frames, so that list must not be rebuilt or moved in the meantime.
            awaitingConfirmation = &action;
            ImGui::OpenPopup("Confirm");
        } else {
            pressed.push_back(&action);
        }
    }
    // A popup's ID depends on the ID stack, so it must be drawn at the level where OpenPopup was
    // called. Only the group that owns the waiting action draws it.
    if (awaitingConfirmation && awaitingConfirmation->path == path) DrawConfirmation(pressed);
    for (const std::string& child : ConsoleSubgroups(path)) {
        if (ImGui::TreeNode(LastSegment(child).c_str())) {
            DrawGroup(console, child, pressed);
            // TreePop belongs only to a node that TreeNode reported as open.
            ImGui::TreePop();
        }
    }
    ImGui::PopID();
}

// Runs each frame while an action waits. Yes hands the action to the caller and No drops it; both
// clear `awaitingConfirmation`, which stops DrawGroup from calling this again.
void ConsoleWindow::DrawConfirmation(std::vector<const ConsoleAction*>& pressed) {
    if (!ImGui::BeginPopupModal("Confirm", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    const std::string name = awaitingConfirmation ? std::string(awaitingConfirmation->name) : std::string();
    ImGui::Text("Run %s? It cannot be undone.", name.c_str());
    if (ImGui::Button("Yes")) {
        if (awaitingConfirmation) pressed.push_back(awaitingConfirmation);
        awaitingConfirmation = nullptr;
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("No")) {
        awaitingConfirmation = nullptr;
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace korvex
