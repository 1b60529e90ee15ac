#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kinora::qt {

/// Keeps a screen reader inside an open modal popup, as the backdrop keeps a finger there: while
/// `active`, every accessible item of the window outside `content` is ignored by assistive
/// technology, and each is given back when the popup closes (or this goes). Qt Quick reads the
/// children of an ignored item still, so each control and text is ignored itself, not a parent.
/// The popup is announced as a dialog called `name`. When it closes, the focus goes back to the
/// control that opened it: the one that had the focus, or else the one a screen reader pressed.
class ModalAccessibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit ModalAccessibility(QObject* parent = nullptr) : QObject(parent) {}
    ~ModalAccessibility() override;

    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* content);
    bool active() const { return active_; }
    void setActive(bool active);
    QString name() const { return name_; }
    void setName(const QString& name);

signals:
    void contentChanged();
    void activeChanged();
    void nameChanged();

private:
    void hideBackground();
    void restoreBackground();
    void namePopup();
    void rememberOpener();
    void returnFocus();

    QPointer<QQuickItem> content_;
    bool active_ = false;
    QString name_;
    /// The attached accessibility objects this ignored, to give back.
    std::vector<QPointer<QObject>> hidden_;
    /// The control to give the focus back to on closing.
    QPointer<QQuickItem> opener_;
};

}  // namespace kinora::qt
