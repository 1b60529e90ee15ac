// Reading the host's configuration: a 1 MB message with 100,000 keys, under "theme.colors" (kept
// in the configuration) and under a key the module ignores, read and applied to the store as the
// "getResult" handler does. Budget: under 100 ms in the release build, linear in the input.
#include <benchmark/benchmark.h>

#include <string>

#include "core/async/virtual_event_loop.h"
#include "core/store/store.h"
#include "persistence/module_keys_manager.h"

namespace {

std::string configurationWithKeys(const std::string& where, int keys) {
    std::string text = R"({"apiKey":"k","userId":"u","startingPage":"assessments",)";
    text += where == "colors" ? R"("theme":{"colors":{)" : R"("unknown":{)";
    for (int i = 0; i < keys; ++i) {
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":\"#112233\"";
    }
    return text + (where == "colors" ? "}}}" : "}}");
}

void applyConfiguration(benchmark::State& state, const std::string& where) {
    const std::string text = configurationWithKeys(where, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kinora::VirtualEventLoop loop;
        kinora::Store store{loop};
        store.notifier(kinora::moduleKeysManagerProvider)
            .updateModuleKeys(kinora::parseModuleKeysMessage(text));
        benchmark::DoNotOptimize(store.read(kinora::moduleKeysManagerProvider).apiKey);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ConfigurationKeysUnderColors(benchmark::State& state) { applyConfiguration(state, "colors"); }
void BM_ConfigurationKeysUnderUnknownKey(benchmark::State& state) { applyConfiguration(state, "unknown"); }

BENCHMARK(BM_ConfigurationKeysUnderColors)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigurationKeysUnderUnknownKey)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
