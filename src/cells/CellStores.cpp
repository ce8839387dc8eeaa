#include "cells/CellStores.h"

#include <vector>

#include "cells/NotificationScratch.h"
#include "platform/Assert.h"

namespace korvex {
namespace {

std::vector<CellStores::ClearFunction>& ClearFunctions() {
    static auto* functions = new std::vector<CellStores::ClearFunction>;
    return *functions;
}

}  // namespace

void CellStores::Register(ClearFunction clear) { ClearFunctions().push_back(clear); }

void CellStores::ResetAll() {
    if (NotificationScratch::Depth() != 0) {
        KORVEX_ASSERT(false, "CellStores::ResetAll called from inside a cell or event handler");
        return;
    }
    // By index: clearing may touch a store type for the first time, which registers it.
    for (size_t i = 0; i < ClearFunctions().size(); ++i) ClearFunctions()[i]();
    NotificationScratch::Trim();
    ++generation;
}

}  // namespace korvex
