#pragma once
#include <string>

#include "cells/CellKey.h"
#include "cells/HandlerList.h"
#include "platform/Object.h"

namespace korvex {

/// Base of cells and events: a named shared data object whose value and handlers live in the
/// stores under its key. Cells and events live for the whole run.
class ReferenceBase : public Object {
public:
    explicit ReferenceBase(std::string name = {}) : Object(std::move(name)) {}

    /// Authored. True: the key is the name, so same-named objects of one value type share a value.
    /// False: the key is this object's identity.
    bool UseNameAsKey = true;

    /// The identity under which values and handlers are stored; follows the current name.
    virtual CellKeyView Key() const {
        return UseNameAsKey ? CellKeyView::Text(Name()) : CellKeyView::Identity(*this);
    }
    /// The name, for display.
    virtual const std::string& KeyName() const { return Name(); }

protected:
    /// For the handler lists of derived classes.
    KeySource KeyOfThis() const {
        return KeySource{[](const void* self) { return static_cast<const ReferenceBase*>(self)->Key(); },
                         this};
    }
};

}  // namespace korvex
