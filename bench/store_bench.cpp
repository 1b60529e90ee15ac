// The store's notify path, and reading many small records against parsing the same JSON alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/async/virtual_event_loop.h"
#include "core/record/json_read.h"
#include "core/record/record.h"
#include "core/store/providers.h"

namespace kinora {
namespace {

struct Counter {
    std::int64_t value = 0;
    std::string label{};
    KINORA_RECORD(Counter, (value, "value"), (label, "label"))
};

class CounterNotifier : public Notifier<Counter> {
public:
    Counter build() override { return {0, "steps"}; }
    // Hands setState a changed copy of the current state. Only value moves; label stays "steps",
    // which BM_NotifySelectedFieldUnchanged depends on.
    void increment() { setState(copyWith(state(), [](Counter& c) { ++c.value; })); }
};

const NotifierProvider<CounterNotifier> counterProvider{Lifetime::keepAlive};

// The argument is the number of listeners on the one provider, 1 and then 10. Store, listeners and
// notifier are set up before the timed loop, which holds nothing but increments.
void BM_NotifyListeners(benchmark::State& state) {
    VirtualEventLoop loop;
    Store store(loop);
    std::vector<Subscription> subscriptions;
    std::int64_t seen = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(
            store.listen(counterProvider, [&seen](const Counter*, const Counter& next) { seen += next.value; }));
    }
    auto& counter = store.notifier(counterProvider);
    for (auto _ : state) {
        counter.increment();
    }
    benchmark::DoNotOptimize(seen);
    // An item is one increment, not one listener call, so the gap between the rates for 1 and 10
    // listeners is the cost of the added listeners.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NotifyListeners)->Arg(1)->Arg(10);

void BM_NotifySelectedFieldUnchanged(benchmark::State& state) {
    VirtualEventLoop loop;
    Store store(loop);
    int rebuilt = 0;
    // The selector picks label while increment changes value, so the selected string is equal
    // before and after each pass.
    auto subscription = store.listen(select(counterProvider, [](const Counter& c) { return c.label; }),
                                     [&rebuilt](const std::string*, const std::string&) { ++rebuilt; });
    auto& counter = store.notifier(counterProvider);
    for (auto _ : state) {
        counter.increment();
    }
    benchmark::DoNotOptimize(rebuilt);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NotifySelectedFieldUnchanged);

struct SmallRecord {
    std::int64_t id = 0;
    std::string name{};
    std::optional<std::string> image{};
    bool active = false;
    KINORA_RECORD(SmallRecord, (id, "id", required), (name, "name", required), (image, "image"),
                  (active, "active"))
};

// The content depends on the index alone, so equal counts give equal text. Record 3 gets a null
// image and active false; record 4 gets an image text and active true.
std::string smallRecordsText(int count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back({{"id", i},
                        {"name", "Equipment " + std::to_string(i)},
                        {"image", i % 3 == 0 ? nlohmann::ordered_json() : nlohmann::ordered_json("https://media/" + std::to_string(i) + ".jpg")},
                        {"active", i % 2 == 0}});
    }
    return list.dump();
}

void BM_ParseJsonOnly(benchmark::State& state) {
    const std::string text = smallRecordsText(10000);
    for (auto _ : state) {
        // The tree is also destroyed inside the loop body, so freeing it counts towards the
        // measured time.
        auto tree = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

// Keep the record count and the parse call equal to those in BM_ParseJsonOnly; the difference
// between the two results is then the cost of turning the tree into records.
void BM_ReadSmallRecords(benchmark::State& state) {
    const std::string text = smallRecordsText(10000);
    for (auto _ : state) {
        auto records = fromJson<std::vector<SmallRecord>>(nlohmann::ordered_json::parse(text));
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSmallRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kinora

BENCHMARK_MAIN();
