#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// A store on a real file in a temp folder, as the game has it, with a save of typical size.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = "/tmp/korvex-bench-store-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        store = std::make_unique<KeyValueStore>(folder);
        for (int i = 0; i < 200; ++i) store->SetInt("filler " + std::to_string(i), i);
        store->SetInt(SaveKeys::kCashInBank, 1);
        store->SetString(SaveKeys::kUnlockedGun, "True");
        store->CommitFrame();
    }
    ~BenchStore() {
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    KeyValueStore& Get() { return *store; }

private:
    std::filesystem::path folder;
    std::unique_ptr<KeyValueStore> store;
};

void BM_StoreCachedIntRead(benchmark::State& state) {
    BenchStore bench;
    KeyValueStore& store = bench.Get();
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(SaveKeys::kCashInBank));
}
BENCHMARK(BM_StoreCachedIntRead);

void BM_StoreCachedTextRead(benchmark::State& state) {
    BenchStore bench;
    KeyValueStore& store = bench.Get();
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString(SaveKeys::kUnlockedGun));
}
BENCHMARK(BM_StoreCachedTextRead);

// One bill stashed in a frame: one key written, then the frame's commit.
void BM_StoreWriteAndCommitOneKey(benchmark::State& state) {
    BenchStore bench;
    KeyValueStore& store = bench.Get();
    int cash = 1;
    for (auto _ : state) {
        store.SetInt(SaveKeys::kCashInBank, ++cash);
        store.CommitFrame();
    }
}
BENCHMARK(BM_StoreWriteAndCommitOneKey);

// A frame with nothing written: what every frame pays for the end-of-frame hook.
void BM_StoreCommitWithNothingWritten(benchmark::State& state) {
    BenchStore bench;
    KeyValueStore& store = bench.Get();
    for (auto _ : state) store.CommitFrame();
}
BENCHMARK(BM_StoreCommitWithNothingWritten);

}  // namespace
}  // namespace korvex
