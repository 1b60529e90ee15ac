#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// Makes `target` a control of the keyboard and of switch devices: it takes focus in the reading
/// order (Tab, Shift+Tab), Enter, Return and Space emit `activated` (when `activates`), the arrow
/// keys move the focus to the next or previous control while it lies in a list, and a focused
/// target is scrolled into view in every list or flickable around it. Without `handlesKeys` the
/// target takes its keys itself (a slider's arrows); without `focusable` it takes no focus.
class KeyboardAccess : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool handlesKeys READ handlesKeys WRITE setHandlesKeys NOTIFY handlesKeysChanged)
    Q_PROPERTY(bool focusable READ focusable WRITE setFocusable NOTIFY focusableChanged)

public:
    explicit KeyboardAccess(QObject* parent = nullptr) : QObject(parent) {}
    ~KeyboardAccess() override;

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    bool handlesKeys() const { return handlesKeys_; }
    void setHandlesKeys(bool handles);
    bool focusable() const { return focusable_; }
    void setFocusable(bool focusable);

    /// Scrolls every flickable around `item` just far enough to show it whole (with a margin),
    /// never past the flickable's ends.
    static void scrollIntoView(QQuickItem* item);

signals:
    void activated();
    void targetChanged();
    void handlesKeysChanged();
    void focusableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(bool focused);
    bool moveFocus(bool forward);

    QPointer<QQuickItem> target_;
    bool handlesKeys_ = true;
    bool focusable_ = true;
    QMetaObject::Connection focus_;
};

}  // namespace kinora::qt
