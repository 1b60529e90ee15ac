#include "platform/qt/view_model.h"

#include <QQmlEngine>
#include <QVariant>

#include <stdexcept>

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

}  // namespace kinora::qt
