#pragma once

// Questions the view tests ask of the items on screen.

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QStringList>

#include <functional>
#include <vector>

#include "view_harness.h"

namespace kinora::testing {

/// A property of a QML item, also an attached one ("Accessible.name").
inline QVariant property(QObject* object, const char* name) {
    return QQmlProperty(object, QString::fromLatin1(name), qmlContext(object)).read();
}

/// The text as a reader sees it: upper-cased where the font shows it so.
inline QString textOf(QQuickItem* item) {
    if (item == nullptr) {
        return QStringLiteral("<missing>");
    }
    const QString text = property(item, "text").toString();
    const QVariant font = property(item, "font");
    return font.canConvert<QFont>() && font.value<QFont>().capitalization() == QFont::AllUppercase ? text.toUpper()
                                                                                                  : text;
}

inline bool takesTaps(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea")) {
        return item->isEnabled();
    }
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) {
            return true;
        }
    }
    return false;
}

/// The visible items of that name under the view's window, in tree order.
inline std::vector<QQuickItem*> shownItems(const ViewHarness& view, const char* objectName) {
    std::vector<QQuickItem*> visible;
    for (QQuickItem* item : view.findAll(QLatin1String(objectName))) {
        if (item->isVisible()) {
            visible.push_back(item);
        }
    }
    return visible;
}

/// Whether `item` is announced as a control with a name.
inline bool namedControl(QQuickItem* item) {
    static const QList<int> controlRoles{QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton,
                                         QAccessible::Slider, QAccessible::ComboBox, QAccessible::Link};
    return controlRoles.contains(property(item, "Accessible.role").toInt()) &&
           !property(item, "Accessible.name").toString().trimmed().isEmpty();
}

/// The visible items under `root` that take taps while neither they nor an item around them is
/// announced as a named control, by objectName (or type).
inline QStringList unnamedControls(QQuickItem* root) {
    QStringList unnamed;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (takesTaps(item)) {
            QQuickItem* around = item;
            while (around != nullptr && !namedControl(around)) {
                around = around->parentItem();
            }
            if (around == nullptr) {
                unnamed.push_back(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                               : item->objectName());
            }
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    return unnamed;
}

/// How many pixels of the window show what lies under the view: those drawn differently on a
/// magenta and on a green window (nothing drawn there, or a translucent colour).
inline int pixelsShowingThrough(ViewHarness& view) {
    view.window().setColor(Qt::magenta);
    const QImage onMagenta = view.grab().convertToFormat(QImage::Format_RGB32);
    view.window().setColor(Qt::green);
    const QImage onGreen = view.grab().convertToFormat(QImage::Format_RGB32);
    int through = 0;
    for (int y = 0; y < onMagenta.height(); ++y) {
        for (int x = 0; x < onMagenta.width(); ++x) {
            through += onMagenta.pixel(x, y) != onGreen.pixel(x, y) ? 1 : 0;
        }
    }
    return through;
}

}  // namespace kinora::testing
