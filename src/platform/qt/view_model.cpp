/*
 * Ties view models to the store of their QML engine and runs their observation life cycle. The
 * store travels as a raw pointer in a dynamic property of the engine, which does not own it, so
 * the store must outlive its use by the view models.
 */
#include "platform/qt/view_model.h"

#include <QQmlEngine>
#include <QVariant>

#include <cstdint>
#include <stdexcept>

#include "navigation/router_provider.h"

namespace kinora::qt {

namespace {
constexpr const char* kStoreProperty = "_kinoraStore";
}

void attachStore(QObject& engine, Store& store) {
    engine.setProperty(kStoreProperty, QVariant::fromValue(static_cast<void*>(&store)));
}

Store& storeOf(const QObject& object) {
    const QQmlEngine* engine = qmlEngine(&object);
    if (engine == nullptr) {
        throw std::logic_error("view model not created by a QML engine");
    }
    void* store = engine->property(kStoreProperty).value<void*>();
    if (store == nullptr) {
        throw std::logic_error("no store attached to the QML engine");
    }
    return *static_cast<Store*>(store);
}

ViewModel::ViewModel(QObject* parent) : QObject(parent) {}

ViewModel::~ViewModel() = default;

void ViewModel::componentComplete() {
    complete_ = true;
    start();
}

Store& ViewModel::store() const { return storeOf(*this); }

void ViewModel::keyChanged() {
    // Properties set while QML is still building the object only store their values;
    // componentComplete starts once with all of them.
    if (complete_) {
        restart();
    }
}

void ViewModel::restart() {
    // Cleared first, so that stop can drop what the old callbacks use and start fills an empty
    // list.
    observations_.clear();
    stop();
    start();
}

QString ViewModel::pageParameter(const QString& name) const {
    return page_.value(QStringLiteral("parameters")).toMap().value(name).toString();
}

const Page* ViewModel::routerPage() const {
    // The views' page key is "generation/key", the router's own key last.
    bool isNumber = false;
    // "2/17" gives 17; a missing page has an empty key, which is no number and yields null.
    const std::uint64_t key =
        page_.value(QStringLiteral("key")).toString().section(QLatin1Char('/'), -1).toULongLong(&isNumber);
    if (!isNumber) {
        return nullptr;
    }
    return store().read(routerProvider)->findPage(key);
}

}  // namespace kinora::qt
