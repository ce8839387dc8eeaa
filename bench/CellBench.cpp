// Cost of cell writes and event raises: the goal is a write that notifies 8 handlers in 150 ns.
#include <benchmark/benchmark.h>

#include <string>

#include "cells/CellStores.h"
#include "cells/DataProvider.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Object.h"

namespace korvex {
namespace {

constexpr int kHandlers = 8;

class Listener : public Object {
public:
    void OnValue(int value) { total += value; }
    void OnSignal() { ++total; }
    long long total = 0;
};

// A store-level write of a changing value to a key with 8 handlers.
void BM_StoreWriteNotifyingEightHandlers(benchmark::State& state) {
    CellStores::ResetAll();
    Listener listeners[kHandlers];
    const CellKeyView key = CellKeyView::Text("cashInBank");
    for (Listener& listener : listeners)
        DataProvider<int>::RegisterOnValueChange(key, Handler<const int&>::Of(&listener, &Listener::OnValue));
    int value = 0;
    for (auto _ : state) DataProvider<int>::SetValue(key, ++value);
    benchmark::DoNotOptimize(listeners[0].total);
    CellStores::ResetAll();
}
BENCHMARK(BM_StoreWriteNotifyingEightHandlers);

// A loaded cell: 8 handlers plus its own raw mirror (a second, untyped write per change).
void BM_CellWriteNotifyingEightHandlers(benchmark::State& state) {
    CellStores::ResetAll();
    Listener listeners[kHandlers];
    IntScriptableData cell("cashInBank", 0);
    cell.Load();
    for (Listener& listener : listeners) cell.OnValueChange.Add(&listener, &Listener::OnValue);
    int value = 0;
    for (auto _ : state) cell.SetValue(++value);
    benchmark::DoNotOptimize(listeners[0].total);
    CellStores::ResetAll();
}
BENCHMARK(BM_CellWriteNotifyingEightHandlers);

// The common case of a frame: re-writing the value a cell already holds.
void BM_CellEqualWrite(benchmark::State& state) {
    CellStores::ResetAll();
    Listener listeners[kHandlers];
    IntScriptableData cell("cashInBank", 5);
    cell.Load();
    for (Listener& listener : listeners) cell.OnValueChange.Add(&listener, &Listener::OnValue);
    for (auto _ : state) cell.SetValue(5);
    benchmark::DoNotOptimize(listeners[0].total);
    CellStores::ResetAll();
}
BENCHMARK(BM_CellEqualWrite);

void BM_EventRaiseEightHandlers(benchmark::State& state) {
    CellStores::ResetAll();
    Listener listeners[kHandlers];
    ScriptableEvent event("eventToRaiseOnArrive");
    for (Listener& listener : listeners) event.OnInvoked.Add(&listener, &Listener::OnSignal);
    for (auto _ : state) event.Invoke();
    benchmark::DoNotOptimize(listeners[0].total);
    CellStores::ResetAll();
}
BENCHMARK(BM_EventRaiseEightHandlers);

}  // namespace
}  // namespace korvex
