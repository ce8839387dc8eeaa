#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "platform/Object.h"

namespace korvex::test {

/// Every case starts and ends with empty cell stores.
class CellFixture : public ::testing::Test {
protected:
    void SetUp() override { CellStores::ResetAll(); }
    void TearDown() override { CellStores::ResetAll(); }
};

/// A handler owner whose operations record what they receive.
template <class T>
class ValueRecorder : public Object {
public:
    explicit ValueRecorder(std::string name = "recorder") : Object(std::move(name)) {}
    void OnValue(const T& value) { received.push_back(value); }
    void OnValueByCopy(T value) { received.push_back(value); }
    void OnSignal() { ++signals; }

    std::vector<T> received;
    int signals = 0;
};

/// A value-less handler owner.
class SignalRecorder : public Object {
public:
    explicit SignalRecorder(std::string name = "signals") : Object(std::move(name)) {}
    void OnSignal() { ++signals; }
    void OnOtherSignal() { ++otherSignals; }
    int signals = 0;
    int otherSignals = 0;
};

}  // namespace korvex::test
