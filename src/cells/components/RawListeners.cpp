/*
 * Relays untyped cell and event values to action lists, and turns cell values into formatted text.
 * Handlers are registered on enable and removed on disable. The text link also raises once on
 * enable, and both of its paths go through FillFormat.
 */
#include "cells/components/RawListeners.h"

#include "platform/ReferenceCheck.h"

namespace korvex {

void RawScriptableDataListener::OnEnable() {
    if (m_data) m_data->OnRawValueChange.Add(this, &RawScriptableDataListener::Changed);
}

void RawScriptableDataListener::OnDisable() {
    if (m_data) m_data->OnRawValueChange.Remove(this, &RawScriptableDataListener::Changed);
}

void RawScriptableEventListener::OnEnable() {
    if (m_event) m_event->OnRawInvoked.Add(this, &RawScriptableEventListener::Raised);
}

void RawScriptableEventListener::OnDisable() {
    if (m_event) m_event->OnRawInvoked.Remove(this, &RawScriptableEventListener::Raised);
}

void TextDataLink::OnEnable() {
    if (!data) return;
    data->OnRawValueChange.Add(this, &TextDataLink::Changed);
    // Raised by hand because adding the handler covers only later changes; without this the text
    // would wait for the next one.
    onDataChanged.Raise(FillFormat(format, data->ToString()));
}

void TextDataLink::OnDisable() {
    if (data) data->OnRawValueChange.Remove(this, &TextDataLink::Changed);
}

void TextDataLink::Changed(const RawValue& value) { onDataChanged.Raise(FillFormat(format, TextOf(value))); }

std::string FillFormat(const std::string& format, const std::string& value) {
    static const std::string placeholder = "{0}";
    std::string filled;
    size_t from = 0;
    // For "Lv {0}!" and "7", at is 3, "Lv " and "7" are appended, from becomes 6, and the tail "!"
    // completes "Lv 7!".
    for (size_t at = format.find(placeholder); at != std::string::npos; at = format.find(placeholder, from)) {
        filled.append(format, from, at - from).append(value);
        // The search moves on in format, not in the output, so a value that itself contains "{0}"
        // is not expanded again.
        from = at + placeholder.size();
    }
    // Without a placeholder this copies the whole format unchanged.
    return filled.append(format, from, std::string::npos);
}

void RawScriptableDataListener::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_data", m_data);
    check.RequireCalls("m_event", m_event);
}

void RawScriptableEventListener::RequiredReferences(ReferenceCheck& check) const {
    check.Require("m_event", m_event);
    check.RequireCalls("OnInvoked", OnInvoked);
}

void TextDataLink::RequiredReferences(ReferenceCheck& check) const {
    check.Require("data", data);
    check.RequireCalls("onDataChanged", onDataChanged);
}

}  // namespace korvex
