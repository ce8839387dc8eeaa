/*
 * Records a press before clicking, because the click may change the object list searched.
 */
#include "app/DriverPress.h"

#include "app/InputRecorder.h"
#include "platform/ui/UiButton.h"

namespace korvex {

void DriverPress(UiButton& button) {
    if (InputRecorder* recorder = InputRecorder::Active()) recorder->Press(button);
    button.Click();
}

}  // namespace korvex
