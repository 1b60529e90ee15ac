#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <any>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/store/store.h"
#include "navigation/router.h"
#include "platform/qt/view_property.h"

namespace kinora::qt {

/// Binds a QML engine to the module's store, so view models created by that engine find it.
void attachStore(QObject& engine, Store& store);
/// The store of the engine that created `object`; throws when there is none.
Store& storeOf(const QObject& object);

/// A value of the core as the property type `T` takes it: text as a QString, the rest converted.
template <class T, class U>
T propertyValue(const U& value) {
    if constexpr (std::same_as<T, QString> && std::same_as<U, std::string>) {
        return QString::fromStdString(value);
    } else {
        return static_cast<T>(value);
    }
}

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
///
/// Properties are declared one line each (see view_property.h); a key property (one that says
/// what to observe, declared with KINORA_KEY_PROPERTY) restarts the observations when it changes
/// after start. Every view model takes the router's `page` that shows it, so a screen hands its
/// page on with one binding: `SomeModel { page: root.page }`.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    /// The router's page of the screen: {key, location, routeName, parameters, screen}.
    KINORA_KEY_PROPERTY(QVariantMap, page, setPage)

public:
    explicit ViewModel(QObject* parent = nullptr);
    ~ViewModel() override;

    void classBegin() override {}
    void componentComplete() override;
    bool isComplete() const { return complete_; }

protected:
    Store& store() const;
    /// Called once the view model is complete, and again after a key property changed: set up
    /// the observations here (the previous ones made with `observe` are gone by then).
    virtual void start() {}
    /// Called before a restart: drop what `start` set up beyond `observe` (held players, tasks).
    virtual void stop() {}

    /// Observes `provider` until the next restart; `onValue(value)` runs now and on change.
    template <class P, class F>
    void observe(const P& provider, F onValue) {
        observations_.emplace_back().observe(store(), provider, std::move(onValue));
    }

    /// Sets `member` to `value` and emits `signal` when they differ; answers whether it changed.
    template <class T, class U, class Owner>
    bool assign(T& member, U&& value, void (Owner::*signal)()) {
        if (member == value) {
            return false;
        }
        member = std::forward<U>(value);
        emit(static_cast<Owner*>(this)->*signal)();
        return true;
    }

    /// Feeds the property `member` from `provider` until the next restart: the property takes the
    /// selected part of the provider's value now and whenever that part changes, and `signal` is
    /// emitted only then. The selector is a function of the value or a pointer to one of its
    /// fields; without one the property takes the value itself. Text of the core becomes a
    /// QString. `KINORA_BIND(name, provider, selector)` names the member and the signal.
    template <class T, class Owner, class P, class Selector>
    void bind(T& member, void (Owner::*signal)(), const P& provider, Selector selector) {
        observe(select(provider,
                       [selector](const auto& value) { return propertyValue<T>(std::invoke(selector, value)); }),
                [this, &member, signal](const T& value) { assign(member, value, signal); });
    }
    template <class T, class Owner, class P>
    void bind(T& member, void (Owner::*signal)(), const P& provider) {
        // `this->` names the use of `this` for clang, which cannot see it through a generic
        // lambda's dependent call.
        observe(provider, [this, &member, signal](const auto& value) {
            this->assign(member, propertyValue<T>(value), signal);
        });
    }

    /// A key property changed: restarts the observations once the model is complete.
    void keyChanged();

    /// The path parameter `name` of the page ("" when there is none).
    QString pageParameter(const QString& name) const;
    /// The router page this model's `page` names, while the router's stack holds it.
    const Page* routerPage() const;
    /// The value pushed with this model's page, when it is a `T`.
    template <class T>
    std::optional<T> pageValue() const {
        const Page* shown = routerPage();
        if (shown == nullptr) {
            return std::nullopt;
        }
        if (const auto* value = std::any_cast<T>(&shown->value)) {
            return *value;
        }
        return std::nullopt;
    }

private:
    void restart();

    std::vector<Observation> observations_;
    bool complete_ = false;
};

}  // namespace kinora::qt
