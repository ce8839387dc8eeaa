#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

/// The loading screen's bar: brings the game scene in additively behind the screen, fills over a
/// fixed time, then hands over to the game and unloads the loading scene.
class LoadingBar : public Component {
public:
    // Authored
    FillImage* loadingBar = nullptr;
    TextLabel* loadingText = nullptr;
    ScriptableEvent* triggerUITransition = nullptr;
    /// Build index of the game scene.
    int gameSceneIndex = 1;

    // Cells
    BoolScriptableData* gameCurrentlyLoading = nullptr;

    // Run-time state
    bool loadingSceneBegan = false;

    // Timings, seconds
    static constexpr float kDelayBeforeLoad = 1.5f;
    static constexpr float kFinishTime = 6.0f;

    void Awake() override;
    void Update() override;

    /// The per-cent text of a fill (0.37 gives "37%"): rounded to the nearest, halves to even.
    static std::string PercentText(float fill);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence LoadSceneAsync();
    Sequence WaitAndUnloadLoadingScene();
    bool finishStarted = false;
};

}  // namespace korvex
