#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

#include "core/store/store.h"

namespace kinora::qt {

/// Binds a QML engine to the module's store, so view models created by that engine find it.
void attachStore(QObject& engine, Store& store);
/// The store of the engine that created `object`; throws when there is none.
Store& storeOf(const QObject& object);

/// One observation held by a view model; re-pointing it (a new key) drops the old one.
class Observation {
public:
    template <class P, class F>
    void observe(Store& store, const P& provider, F onValue) {
        subscription_ = store.listen(
            provider, [onValue](const auto*, const auto& next) mutable { onValue(next); }, true);
    }
    void clear() { subscription_.close(); }
    bool active() const { return subscription_.active(); }

private:
    Subscription subscription_;
};

/// Base of every view model: a QObject made by QML that observes state holders for exactly as
/// long as it exists. Its observations start when QML has set all its properties
/// (`componentComplete`, which calls `start`) and end when it is destroyed, so an auto-discarded
/// holder goes once its last view goes.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit ViewModel(QObject* parent = nullptr);
    ~ViewModel() override;

    void classBegin() override {}
    void componentComplete() override;
    bool isComplete() const { return complete_; }

protected:
    Store& store() const;
    /// Called once the view model is complete: set up the observations here.
    virtual void start() {}

    /// Observes `provider` for the view model's lifetime; `onValue(value)` runs now and on change.
    template <class P, class F>
    void observe(const P& provider, F onValue) {
        observations_.emplace_back().observe(store(), provider, std::move(onValue));
    }

private:
    std::vector<Observation> observations_;
    bool complete_ = false;
};

}  // namespace kinora::qt
