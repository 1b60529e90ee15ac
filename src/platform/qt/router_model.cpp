/*
 * Turns the router's page stack into a list of maps that QML can show, and passes navigation
 * requests the other way. The provider hands over a router, follow moves the listener to it, and
 * refresh rebuilds the list then and on each report from that router. Every map carries a key that
 * findPage can trace back to a page, and a screen URL chosen from the page's kind and route name.
 * push and pop do not touch the list themselves: it changes only through refresh.
 */
#include "platform/qt/router_model.h"

#include <QFile>
#include <QVariantMap>

#include <map>
#include <string>

#include "navigation/router_provider.h"

namespace kinora::qt {

namespace {

const char* const kModuleRoot = ":/qt/qml/Kinora/";

const std::map<std::string, std::string>& screenFiles() {
    static const std::map<std::string, std::string> files{
        {"directory", "features/directory/presentation/DirectoryScreen.qml"},
        {"assessments", "features/assessments/presentation/AssessmentsListScreen.qml"},
        {"assessment", "features/assessments/presentation/AssessmentPreviewScreen.qml"},
        {"assessment-confirm-screen", "features/assessments/presentation/AssessmentConfirmScreen.qml"},
        {"prescriptions", "features/prescriptions/presentation/PrescriptionCategoriesScreen.qml"},
        {"prescription", "features/prescriptions/presentation/PrescriptionOverviewScreen.qml"},
        {"workout", "features/workout/presentation/BuildrSessionInput.qml"},
        {"buildr-session-loading", "features/workout/presentation/BuildrSessionLoading.qml"},
        {"buildr-session-overview", "features/workout/presentation/BuildrSessionOverview.qml"},
        {"workout-session-screen", "features/workout/presentation/WorkoutSessionScreen.qml"},
        {"minis", "features/workout/presentation/WorkoutPregeneratedList.qml"},
        {"empty-keys", "common/ErrorEmptyKeys.qml"},
        {"movement-health-dashboard", "features/dashboard/presentation/MovementHealthDashboard.qml"},
        {"health-score", "features/health_score/presentation/HealthScoreScreen.qml"},
    };
    return files;
}

QUrl moduleFile(const std::string& relative) {
    // QML loads from a qrc: URL while QFile takes the same resource as a ":/" path, so
    // "common/ErrorScreen.qml" becomes "qrc:/qt/qml/Kinora/common/ErrorScreen.qml" here and
    // ":/qt/qml/Kinora/common/ErrorScreen.qml" in moduleHas.
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kModuleRoot) +
                QString::fromStdString(relative));
}

bool moduleHas(const std::string& relative) {
    return QFile::exists(QString::fromLatin1(kModuleRoot) + QString::fromStdString(relative));
}

}  // namespace

RouterModel::~RouterModel() {
    if (router_) {
        // The callback captures this, and the router is shared, so it could otherwise call into a
        // destroyed model.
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
            // A route name that is not in the table, or whose file is not among the resources,
            // keeps the placeholder set above.
            if (const auto found = screenFiles().find(page.routeName);
                found != screenFiles().end() && moduleHas(found->second)) {
                file = found->second;
            }
            break;
    }
    // Covers the not-found and error screens too, whose files the switch does not check.
    if (!moduleHas(file)) {
        file = "navigation/PlaceholderScreen.qml";
    }
    return moduleFile(file);
}

const Page* RouterModel::findPage(const Router& router, const QString& key) {
    bool isNumber = false;
    // Takes the part after the last slash: "3/17" gives 17, and so does a bare "17". An empty or
    // non-numeric key yields null, as does a number no page in the stack has.
    const std::uint64_t pageKey = key.section(QLatin1Char('/'), -1).toULongLong(&isNumber);
    if (!isNumber) {
        return nullptr;
    }
    for (const Page& page : router.pages()) {
        if (page.key == pageKey) {
            return &page;
        }
    }
    return nullptr;
}

void RouterModel::start() {
    observe(routerProvider, [this](const std::shared_ptr<Router>& router) { follow(router); });
}

void RouterModel::follow(std::shared_ptr<Router> router) {
    if (router_) {
        // listener_ is an id given by the old router, so it has to be used before router_ is
        // replaced.
        router_->removeListener(listener_);
    }
    router_ = std::move(router);
    // Must come before refresh, which puts this number in every key: with it, page 5 of one router
    // is "1/5" and page 5 of the next is "2/5".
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
        pages.push_back(QVariantMap{
            {"key", QStringLiteral("%1/%2").arg(generation_).arg(page.key)},
            {"location", QString::fromStdString(page.location)},
            {"routeName", QString::fromStdString(page.routeName)},
            {"parameters", parameters},
            {"screen", screenUrl(page)},
        });
    }
    pages_ = std::move(pages);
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
