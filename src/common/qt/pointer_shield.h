#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// Keeps pointer input (presses, touches, wheel turns, hovering) from the items inside it while
/// `shielding`: what lies below the module's open dialog. A popup that is not modal stops
/// neither the items below it nor their tap handlers, which hear every press under them.
class PointerShield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shielding READ shielding WRITE setShielding NOTIFY shieldingChanged)

public:
    explicit PointerShield(QQuickItem* parent = nullptr);

    bool shielding() const { return shielding_; }
    void setShielding(bool shielding);

signals:
    void shieldingChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    bool shielding_ = false;
};

}  // namespace kinora::qt
