/*
 * Checks that a view model's bindings copy selected parts of store state into properties and
 * signal only real changes. The fixture connects a store, a QML engine and a model observing gauge
 * 1. Tests then change a gauge through its notifier, run the virtual loop's pending work, and look
 * at the model's values and signal counts. They also check that a gauge leaves the store once the
 * model is destroyed or turns to another key.
 */
#include "platform/qt/view_model.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/async/virtual_event_loop.h"
#include "core/store/providers.h"

namespace {

using namespace kinora;

struct Gauge {
    int level = 0;
    std::string label;
    bool operator==(const Gauge&) const = default;
};

class GaugeNotifier : public Notifier<Gauge> {
public:
    explicit GaugeNotifier(int id) : id_(id) {}
    // The first state follows from the id, so gauge 2 starts as level 2 with the label "gauge 2"
    // and tests can tell the gauges apart by value.
    Gauge build() override { return {id_, "gauge " + std::to_string(id_)}; }
    // setState takes a whole Gauge, so the field that is not being set is carried over from the
    // current state.
    void setLevel(int level) { setState({level, state().label}); }
    void setLabel(std::string label) { setState({state().level, std::move(label)}); }

private:
    int id_;
};

const NotifierProviderFamily<GaugeNotifier, int> gaugeProvider;

/// A view model of one gauge: a key property and two properties each fed in one line.
class GaugeModel : public kinora::qt::ViewModel {
    Q_OBJECT
    KINORA_KEY_PROPERTY(int, gauge, setGauge, 1)
    KINORA_READONLY_PROPERTY(int, level)
    KINORA_READONLY_PROPERTY(QString, label)

public:
    using ViewModel::ViewModel;

protected:
    // Both bindings observe the same gauge, and each picks out one field, by member pointer or by
    // function. The label is selected as a std::string and ends up in a QString property.
    void start() override {
        KINORA_BIND(level, gaugeProvider(gauge_), &Gauge::level);
        KINORA_BIND(label, gaugeProvider(gauge_), [](const Gauge& gauge) { return gauge.label; });
    }
};

struct BindFixture : ::testing::Test {
    // The store is attached to the engine, and the model given its context, before
    // componentComplete, because the bindings need a store to observe. The spies are cleared last
    // so that signals from the first fill are not counted.
    BindFixture() {
        kinora::qt::attachStore(engine, store);
        QQmlEngine::setContextForObject(model.get(), engine.rootContext());
        model->componentComplete();
        levelChanged.clear();
        labelChanged.clear();
    }
    GaugeNotifier& gauge(int id) { return store.notifier(gaugeProvider(id)); }

    VirtualEventLoop loop;
    Store store{loop};
    QQmlEngine engine;
    // Declared after the loop, store and engine, so it is destroyed before them. The pointer lets
    // a test end the model early.
    std::unique_ptr<GaugeModel> model = std::make_unique<GaugeModel>();
    QSignalSpy levelChanged{model.get(), &GaugeModel::levelChanged};
    QSignalSpy labelChanged{model.get(), &GaugeModel::labelChanged};
};

TEST_F(BindFixture, TakesTheSelectedPartAndEmitsOnlyWhenItChanges) {
    EXPECT_EQ(model->level(), 1);
    EXPECT_EQ(model->label(), QStringLiteral("gauge 1"));

    // Both calls write the values gauge 1 already has.
    gauge(1).setLabel("gauge 1");
    gauge(1).setLevel(1);
    loop.runPending();
    EXPECT_EQ(levelChanged.count() + labelChanged.count(), 0) << "an equal value is not a change";

    gauge(1).setLabel("left");
    loop.runPending();
    EXPECT_EQ(model->label(), QStringLiteral("left"));
    EXPECT_EQ(labelChanged.count(), 1);
    EXPECT_EQ(levelChanged.count(), 0) << "a change of another field leaves the level's observers alone";

    gauge(1).setLevel(7);
    loop.runPending();
    EXPECT_EQ(model->level(), 7);
    EXPECT_EQ(levelChanged.count(), 1);
}

TEST_F(BindFixture, StopsWithTheViewModel) {
    // Shows that the gauge survives a run of the loop while it is bound, so its absence later is
    // due to the model's destruction.
    loop.runPending();
    ASSERT_TRUE(store.exists(gaugeProvider(1)));
    model.reset();
    loop.runPending();
    EXPECT_FALSE(store.exists(gaugeProvider(1))) << "the binding no longer observes the gauge";
}

TEST_F(BindFixture, FollowsANewKeyAndLeavesTheOldHolder) {
    // The new key takes effect before the loop runs: both properties are already up to date, with
    // one signal each. The old gauge is checked only after pending work has run.
    model->setGauge(2);
    EXPECT_EQ(model->level(), 2);
    EXPECT_EQ(model->label(), QStringLiteral("gauge 2"));
    EXPECT_EQ(levelChanged.count(), 1);
    EXPECT_EQ(labelChanged.count(), 1);

    loop.runPending();
    EXPECT_FALSE(store.exists(gaugeProvider(1)));
    gauge(2).setLevel(9);
    loop.runPending();
    EXPECT_EQ(model->level(), 9);
}

}  // namespace

#include "view_model_test.moc"
