/*
 * Copies a bool cell into the render settings' outline switch at start and on each call to Check;
 * if either pointer is null the switch keeps its value.
 */
#include "ui/CheckEnableOutlines.h"

#include "platform/ReferenceCheck.h"
#include "platform/render/RenderEnvironment.h"

namespace korvex {

void CheckEnableOutlines::Start() { Check(); }

void CheckEnableOutlines::Check() {
    if (outliner && outlinesEnabled) outliner->outlinesEnabled = outlinesEnabled->Value();
}

void CheckEnableOutlines::RequiredReferences(ReferenceCheck& check) const {
    check.Require("outlinesEnabled", outlinesEnabled);
    check.Require("outliner", outliner);
}

}  // namespace korvex
