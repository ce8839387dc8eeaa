#include "console/UAConsoleController.h"

namespace korvex {

UAConsoleController* UAConsoleController::instance = nullptr;

void UAConsoleController::Awake() { instance = this; }

void UAConsoleController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace korvex
