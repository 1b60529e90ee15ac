/*
 * Forwards navigation calls from QML to the router in the store, converting locations to UTF-8
 * strings, and hands leaving the module to exitSDK().
 */
#include "navigation/qt/kinora_navigation.h"

#include "navigation/router_provider.h"
#include "platform/qt/view_model.h"
#include "navigation/exit.h"

namespace kinora::qt {

namespace {
// Looked up anew for each call, so a replaced router is picked up; the reference owns nothing and
// must not be kept.
Router& routerOf(const QObject& object) { return *storeOf(object).read(routerProvider); }
}  // namespace

bool KinoraNavigation::canPop() const { return routerOf(*this).canPop(); }

void KinoraNavigation::pop() { routerOf(*this).pop(); }

void KinoraNavigation::push(const QString& location) { routerOf(*this).push(location.toStdString()); }

void KinoraNavigation::pushReplacement(const QString& location) {
    routerOf(*this).pushReplacement(location.toStdString());
}

void KinoraNavigation::popUntil(const QString& location) {
    routerPopUntil(routerOf(*this), location.toStdString());
}

void KinoraNavigation::exit() { exitSDK(storeOf(*this)); }

}  // namespace kinora::qt
