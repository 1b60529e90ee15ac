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

/// One body flag as the health score lists it: its label and the colour of its square.
struct BodyFlagView {
    Q_GADGET
    QML_VALUE_TYPE(bodyFlagView)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString label;
    QColor color;

    static BodyFlagView of(const UserBodyFlag& flag) {
        return {QString::fromStdString(flag.label), QColor::fromRgba(flagColor(flag.status))};
    }
    bool operator==(const BodyFlagView&) const = default;
};

KINORA_VALUE_LIST(BodyFlagViewList, kinora::qt::BodyFlagView)

}  // namespace kinora::qt
