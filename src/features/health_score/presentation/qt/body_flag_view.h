#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/health_score/domain/user_body_flag.h"
#include "features/health_score/presentation/controllers/flag_color.h"
#include "platform/qt/value_list.h"

namespace kinora::qt {

/// One body flag as the health score lists it: its label, the colour of its square and which flag
/// that is ("red", "yellow", "green" or "").
struct BodyFlagView {
    Q_GADGET
    QML_VALUE_TYPE(bodyFlagView)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString flag MEMBER flag)

public:
    QString label;
    QColor color;
    QString flag;

    static BodyFlagView of(const UserBodyFlag& flag) {
        const std::string_view kind = flagKind(flag.status);
        return {QString::fromStdString(flag.label), QColor::fromRgba(flagColor(flag.status)),
                QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()))};
    }
    bool operator==(const BodyFlagView&) const = default;
};

KINORA_VALUE_LIST(BodyFlagViewList, kinora::qt::BodyFlagView)

}  // namespace kinora::qt
