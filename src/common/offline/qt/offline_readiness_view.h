#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "common/offline/offline_readiness.h"
#include "platform/qt/module_text.h"

namespace kinora::qt {

/// How much of a session is ready offline (`OfflineReadiness`) as a QML value: the text the screen
/// shows ("" while nothing is known), what a screen reader adds to it, and the steps ready of all.
struct OfflineReadinessView {
    Q_GADGET
    QML_VALUE_TYPE(offlineReadinessView)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(int ready MEMBER ready)
    Q_PROPERTY(int total MEMBER total)

public:
    QString text;
    QString description;
    int ready = 0;
    int total = 0;

    static OfflineReadinessView of(const OfflineReadiness& readiness) {
        return {QString::fromStdString(offlineReadinessText(readiness, moduleTranslation())),
                QString::fromStdString(offlineReadinessDescription(readiness, moduleTranslation())),
                static_cast<int>(readiness.ready), static_cast<int>(readiness.total)};
    }
    bool operator==(const OfflineReadinessView&) const = default;
};

}  // namespace kinora::qt
