#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

class GameObject;
class TextLabel;

/// Tells the player on screen, for as long as it lasts, that their progress is not being saved
/// (the disk is full, another program holds the save, the folder cannot be written), and hides once
/// saving works again. Reads the store each frame; the store's log line says the details.
class SaveProblemNotice : public Component {
public:
    // Scene references
    GameObject* notice = nullptr;  // shown while progress is not kept; starts hidden
    TextLabel* detail = nullptr;   // why, in the player's words

    // Run-time state
    KeyValueStore::Problem shown = KeyValueStore::Problem::None;

    /// The player's words for `problem`; empty for None.
    static std::string Explain(KeyValueStore::Problem problem);

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
