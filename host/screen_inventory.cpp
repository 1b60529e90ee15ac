/*
 * Walks the window's item tree once and gathers into one JSON object the texts, the named
 * controls, the controls drawn in the disabled grey and whether a popup shows. The grey comes
 * first, read through the engine of the first item that has one, because rectangles are compared
 * with it during the walk. Small helpers then judge each item by its class name, its attached
 * accessibility data and its parents. Texts are collected in tree order with their scene positions
 * and sorted only after the walk.
 */
#include "host/screen_inventory.h"

#include "host/item_search.h"

#include <QColor>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kinora::host {

namespace {

/// The disabled grey that the module's theme gives, read through the module's own QML engine.
std::optional<QColor> themeDisabledColor(QQuickItem& anyItem) {
    QQmlEngine* engine = qmlEngine(&anyItem);
    // An item created in C++ may belong to no engine.
    if (engine == nullptr) {
        return std::nullopt;
    }
    QQmlComponent probe(engine);
    probe.setData("import QtQuick\nimport Kinora\nQtObject { property color grey: Theme.disabledColor }", {});
    const std::unique_ptr<QObject> reading(probe.create());
    // Creation yields null when the snippet has errors, for example when an import cannot be
    // resolved.
    if (!reading) {
        std::fprintf(stderr, "inventory: %s\n", qPrintable(probe.errorString()));
        return std::nullopt;
    }
    // The colour is copied out before the probe object dies on return, so a later theme change
    // does not reach it.
    return reading->property("grey").value<QColor>();
}

// Depth first, testing an item before its children; the root itself may have no engine.
QQuickItem* firstEngineItem(QQuickItem* item) {
    if (qmlEngine(item) != nullptr) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstEngineItem(child)) {
            return found;
        }
    }
    return nullptr;
}

// Matching by class name includes derived types: a TextField is a QQuickTextInput, so it counts as
// a text.
bool isText(const QQuickItem& item) {
    return item.inherits("QQuickText") || item.inherits("QQuickTextEdit") || item.inherits("QQuickTextInput");
}

/// The text as a person reads it: markup and entities resolved, white space folded.
QString readableText(const QQuickItem& item) {
    QString text = item.property("text").toString();
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&'))) {
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    // Text of nothing but white space becomes empty here, and the caller drops it.
    return text.simplified();
}

bool insidePopup(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            return true;
        }
    }
    return false;
}

// Looks among the item's direct children for the object behind QML's Accessible properties;
// searching this way creates none where the view set nothing.
const QObject* accessibleAttached(const QQuickItem& item) {
    for (const QObject* child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            return child;
        }
    }
    return nullptr;
}

// Empty both when nothing is attached and when the attached name is empty; callers treat the two
// alike.
QString accessibleNameOf(const QQuickItem& item) {
    const QObject* attached = accessibleAttached(item);
    return attached != nullptr ? attached->property("name").toString() : QString();
}

/// A text that its view marks as decoration (a shadow drawn under a title) is not read.
bool decorative(const QQuickItem& item) {
    const QObject* attached = accessibleAttached(item);
    return attached != nullptr && attached->property("ignored").toBool();
}

/// The nearest item, the item itself or above it, that names itself to assistive technology.
const QQuickItem* namedControl(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (!accessibleNameOf(*item).isEmpty()) {
            return item;
        }
    }
    return nullptr;
}

// The position is the item's top left corner in scene coordinates, which the final sort relies on.
struct ShownText {
    QString text;
    QPointF at;
    bool modal;
};

}  // namespace

QJsonObject screenInventory(QQuickWindow& window) {
    QQuickItem* engineItem = firstEngineItem(window.contentItem());
    const std::optional<QColor> grey = engineItem != nullptr ? themeDisabledColor(*engineItem) : std::nullopt;

    std::vector<ShownText> texts;
    QJsonArray greyed;
    std::vector<const QQuickItem*> greyedControls;
    QJsonArray controls;
    bool modal = false;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // Returning here skips the whole subtree. That matters for opacity: opacity() gives only
        // the item's own value, so children of a transparent parent must be cut off at the parent.
        if (!item->isVisible() || item->opacity() <= 0) {
            return;
        }
        if (item->inherits("QQuickPopupItem")) {
            modal = true;
        }
        if (isText(*item) && !decorative(*item) && shownOnScreen(*item, window)) {
            const QString text = readableText(*item);
            if (!text.isEmpty()) {
                texts.push_back({text, item->mapToScene(QPointF(0, 0)), insidePopup(item)});
            }
        }
        if (const QString name = accessibleNameOf(*item); !name.isEmpty() && !isText(*item) &&
                                                          shownOnScreen(*item, window)) {
            controls.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("kind"), item->objectName()}});
        }
        // The match is exact, alpha included; without a grey no rectangle is considered.
        if (grey && item->inherits("QQuickRectangle") && item->property("color").value<QColor>() == *grey &&
            shownOnScreen(*item, window)) {
            const QQuickItem* control = namedControl(item);
            // One control may hold several grey rectangles but is listed once. Items are compared,
            // not names, so two controls both called "Next" give two entries.
            if (control != nullptr && std::find(greyedControls.begin(), greyedControls.end(), control) ==
                                          greyedControls.end()) {
                greyedControls.push_back(control);
                greyed.append(QJsonObject{{QStringLiteral("name"), accessibleNameOf(*control)},
                                          {QStringLiteral("enabled"), control->isEnabled()}});
            }
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(window.contentItem());

    // Y decides first: a text at (40, 10) precedes one at (5, 12). At equal positions the stable
    // sort keeps tree order.
    std::stable_sort(texts.begin(), texts.end(), [](const ShownText& a, const ShownText& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QJsonArray textList;
    for (const ShownText& shown : texts) {
        textList.append(QJsonObject{{QStringLiteral("text"), shown.text},
                                    {QStringLiteral("x"), shown.at.x()},
                                    {QStringLiteral("y"), shown.at.y()},
                                    {QStringLiteral("modal"), shown.modal}});
    }
    // A null "greyed" means the grey is unknown, while an empty array means no named control was
    // drawn in it.
    return QJsonObject{{QStringLiteral("texts"), textList},
                       {QStringLiteral("greyed"), grey ? QJsonValue(greyed) : QJsonValue()},
                       {QStringLiteral("controls"), controls},
                       {QStringLiteral("modal"), modal}};
}

}  // namespace kinora::host
