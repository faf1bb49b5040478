/*
 * Times encoding and decoding of one player record in memory, without touching a file; both
 * benchmarks start from TypicalRecord, so their times belong to the same data.
 */
#include <benchmark/benchmark.h>

#include "game/core/GameDataSerializer.h"

namespace {

// The record of a player some way into the game.
game::GameData TypicalRecord() {
    game::GameData record;
    record.money = 120;
    record.version = "1.0.0";
    record.level = 41;
    record.UpgradeData["Speed"] = 2;
    return record;
}

void BM_SaveWrite(benchmark::State& state) {
    const game::GameData record = TypicalRecord();
    for (auto _ : state) {
        auto bytes = game::GameDataSerializer::Encode(record);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
    // Encoded once more after the loop, so taking the size adds nothing to the timing.
    state.counters["bytes"] = static_cast<double>(game::GameDataSerializer::Encode(record).size());
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
    // Encoded before the loop, so only the decoding is timed.
    const auto bytes = game::GameDataSerializer::Encode(TypicalRecord());
    for (auto _ : state) {
        game::GameData record = game::GameDataSerializer::Decode(bytes);
        benchmark::DoNotOptimize(&record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveRead);

}  // namespace

BENCHMARK_MAIN();
