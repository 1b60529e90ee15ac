#include "host/item_search.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <functional>

namespace kinora::host {

namespace {

/// The name that an item gives assistive technology (`Accessible.name`), if it sets one.
QString accessibleName(const QQuickItem& item) {
    for (const QObject* child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            return child->property("name").toString();
        }
    }
    return {};
}

/// The item's text as it is drawn: in capitals where its font draws it so.
QString drawnText(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    const QVariant font = item.property("font");
    return font.canConvert<QFont>() && font.value<QFont>().capitalization() == QFont::AllUppercase ? text.toUpper()
                                                                                                  : text;
}

QQuickItem* topmostLabelled(const QQuickWindow& window, const QString& label) {
    // Tree order paints later items over earlier ones, so the last match is the topmost.
    QQuickItem* found = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->isEnabled() && labelled(*item, label) && shownOnScreen(*item, window)) {
            found = item;
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(window.contentItem());
    return found;
}

}  // namespace

bool shownOnScreen(const QQuickItem& item, const QQuickWindow& window) {
    if (!item.isVisible() || item.width() <= 0 || item.height() <= 0) {
        return false;
    }
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ancestor->parentItem()) {
        if (ancestor->opacity() <= 0) {
            return false;
        }
        // A clipping ancestor hides what lies outside it; a list shows its rows within its own
        // bounds even when it does not clip (rows made ahead of scrolling lie beyond them, under
        // the bars around the list).
        const bool bounds = ancestor != &item && (ancestor->clip() || ancestor->inherits("QQuickFlickable"));
        if (bounds && !ancestor->contains(ancestor->mapFromScene(centre))) {
            return false;
        }
    }
    return QRectF(QPointF(0, 0), window.size()).contains(centre);
}

bool labelled(const QQuickItem& item, const QString& label) {
    const auto same = [&label](QString text) {
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return text.trimmed().compare(label, Qt::CaseInsensitive) == 0;
    };
    return same(accessibleName(item)) || same(item.property("text").toString());
}

QQuickItem* topmostShown(const QQuickWindow& window, const QString& target) {
    if (target.startsWith(QLatin1Char('~'))) {
        return topmostLabelled(window, target.mid(1).trimmed());
    }
    // "name" or "name=text": the item's objectName, and its text when one is given.
    const QString objectName = target.section(QLatin1Char('='), 0, 0);
    const bool withText = target.contains(QLatin1Char('='));
    const QString text = target.section(QLatin1Char('='), 1);
    // Tree order paints later items over earlier ones, so the last match is the topmost.
    QQuickItem* found = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->objectName() == objectName && shownOnScreen(*item, window) &&
            (!withText || drawnText(*item) == text)) {
            found = item;
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(window.contentItem());
    return found;
}

}  // namespace kinora::host
