/*
 * Gathers the label's authored fields into a text style and hands it to the shared text drawing.
 */
#include "platform/ui/TextLabel.h"

namespace korvex {

UiTextStyle TextLabel::Style() const {
    UiTextStyle style;
    style.fontSize = fontSize;
    style.alignX = alignX;
    style.alignY = alignY;
    style.color = color;
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineWidth;
    style.shadowColor = shadowColor;
    style.shadowOffset = shadowOffset;
    style.shrinkToFit = shrinkToFit;
    return style;
}

// The style is rebuilt at each draw, so changed fields need no notification.
void TextLabel::Draw(UiPainter& painter, const UiFrame& frame) { DrawUiText(painter, frame, text, Style()); }

}  // namespace korvex
