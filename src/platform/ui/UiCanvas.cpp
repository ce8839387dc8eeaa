/*
 * Keeps the canvas registered with the interface system only while it is enabled.
 */
#include "platform/ui/UiCanvas.h"

#include "platform/ui/UiSystem.h"

namespace korvex {

void UiCanvas::OnEnable() { UiSystem::Get().Register(this); }

void UiCanvas::OnDisable() { UiSystem::Get().Unregister(this); }

}  // namespace korvex
