/*
 * Defines the key functions outside the header, where Object is only declared and its InstanceId
 * cannot be called.
 */
#include "cells/CellKey.h"

#include "platform/Object.h"

namespace korvex {

CellKeyView CellKeyView::Identity(const Object& object) { return CellKeyView{{}, object.InstanceId()}; }

std::string DescribeKey(CellKeyView key) {
    if (key.IsIdentity()) return "object #" + std::to_string(key.objectId);
    return "'" + std::string(key.text) + "'";
}

}  // namespace korvex
