/*
 * Publishes the router's page stack to QML as a list of maps. The observer hands each router to
 * follow, which moves the listener over to it; refresh then rebuilds the whole list, at once and
 * after every change. Until a router has arrived the list and location are empty, and push and pop
 * do nothing.
 */
#include "navigation/qt/router_model.h"

#include <QFile>
#include <QVariantMap>

#include <string>

#include "navigation/router_provider.h"

namespace kinora::qt {

namespace {

// In the form QFile takes for resources; moduleFile puts "qrc" before it to get a URL such as
// "qrc:/qt/qml/Kinora/common/ErrorScreen.qml".
const char* const kModuleRoot = ":/qt/qml/Kinora/";

/// The screen file that the route table declares for `routeName`; "" for an unknown name.
std::string routeScreen(const std::string& routeName) {
    for (const RouteDefinition& route : routes::all) {
        if (route.name == routeName) {
            return std::string(route.screen);
        }
    }
    return {};
}

QUrl moduleFile(const std::string& relative) {
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kModuleRoot) +
                QString::fromStdString(relative));
}

bool moduleHas(const std::string& relative) {
    return QFile::exists(QString::fromLatin1(kModuleRoot) + QString::fromStdString(relative));
}

}  // namespace

RouterModel::~RouterModel() {
    // The router is shared and can outlive this model, while the listener captures `this`.
    if (router_) {
        router_->removeListener(listener_);
    }
}

QUrl RouterModel::screenUrl(const Page& page) {
    std::string file = "navigation/PlaceholderScreen.qml";
    switch (page.kind) {
        case PageKind::notFound:
            file = "navigation/NotFoundScreen.qml";
            break;
        case PageKind::error:
            file = "common/ErrorScreen.qml";
            break;
        case PageKind::screen:
            if (const std::string screen = routeScreen(page.routeName); !screen.empty()) {
                file = screen;
            }
            break;
    }
    // Covers a screen that the route table declares but the resources do not hold; an unknown
    // route name has kept the placeholder from above.
    if (!moduleHas(file)) {
        file = "navigation/PlaceholderScreen.qml";
    }
    return moduleFile(file);
}

void RouterModel::start() {
    observe(routerProvider, [this](const std::shared_ptr<Router>& router) { follow(router); });
}

void RouterModel::follow(std::shared_ptr<Router> router) {
    // The listener id belongs to the old router, so it must be removed there before router_ is
    // replaced.
    if (router_) {
        router_->removeListener(listener_);
    }
    router_ = std::move(router);
    ++generation_;
    listener_ = router_->addListener([this] { refresh(); });
    refresh();
}

void RouterModel::refresh() {
    QVariantList pages;
    for (const Page& page : router_->pages()) {
        QVariantMap parameters;
        for (const auto& [name, value] : page.pathParameters) {
            parameters.insert(QString::fromStdString(name), QString::fromStdString(value));
        }
        // Each router counts its page keys by itself, so the generation goes in front: page 3 of
        // the second router is "2/3" and cannot be taken for "1/3" of the first.
        pages.push_back(QVariantMap{
            {"key", QStringLiteral("%1/%2").arg(generation_).arg(page.key)},
            {"location", QString::fromStdString(page.location)},
            {"routeName", QString::fromStdString(page.routeName)},
            {"parameters", parameters},
            {"screen", screenUrl(page)},
        });
    }
    pages_ = std::move(pages);
    // Also the notification for currentLocation and canPop, which are read from the router
    // directly.
    emit pagesChanged();
}

QString RouterModel::currentLocation() const {
    return router_ ? QString::fromStdString(router_->currentLocation()) : QString();
}

bool RouterModel::canPop() const { return router_ && router_->canPop(); }

void RouterModel::push(const QString& location) {
    if (router_) {
        router_->push(location.toStdString());
    }
}

void RouterModel::pop() {
    if (router_) {
        router_->pop();
    }
}

}  // namespace kinora::qt
