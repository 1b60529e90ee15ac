#pragma once

// Whether the texts on screen fit: a text is cut when its laid-out lines need more room than its
// box, when it is elided or stopped at a line count without being allowed to, when its box
// reaches outside the panel or clipped box it sits in, or when it lies across the top edge of a
// page's sheet, or when it breaks a word that would fit a line of the screen; two texts collide when what they draw overlaps, or when a text runs under a back
// or close button. A scroller shows its start until someone scrolls it, and a picture or video
// box keeps its size when something beside it opens.

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextOption>

#include <functional>
#include <vector>

#include "constants/style_constants.h"
#include "phone_sizes.h"
#include "view_queries.h"

namespace kinora::testing {

inline bool isShadowColour(const QColor& colour) {
    return colour == QColor::fromRgba(FixedColors::textShadow) || colour == QColor::fromRgba(FixedColors::shadow);
}

/// A text item with something to read, seen (visible and not faded out); a title's shadow (a
/// copy of it in the shadow colour) is not read.
inline bool shownText(QQuickItem* item) {
    if (!item->inherits("QQuickText") || !item->isVisible() || property(item, "text").toString().trimmed().isEmpty() ||
        isShadowColour(property(item, "color").value<QColor>())) {
        return false;
    }
    for (QQuickItem* around = item; around != nullptr; around = around->parentItem()) {
        if (around->opacity() < 0.01) {
            return false;
        }
    }
    return true;
}

inline std::vector<QQuickItem*> shownTexts(QQuickItem* root) {
    std::vector<QQuickItem*> texts;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (shownText(item)) {
            texts.push_back(item);
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    return texts;
}

/// Where a text draws its lines, in the window: its content placed by its alignment in its box.
inline QRectF drawnRect(QQuickItem* text) {
    const qreal width = std::min(property(text, "contentWidth").toReal(), text->width());
    const qreal height = std::min(property(text, "contentHeight").toReal(), text->height());
    const int horizontal = property(text, "effectiveHorizontalAlignment").toInt();
    const int vertical = property(text, "verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignHCenter ? (text->width() - width) / 2
                    : horizontal & Qt::AlignRight ? text->width() - width
                                                  : 0;
    const qreal y = vertical & Qt::AlignVCenter ? (text->height() - height) / 2
                    : vertical & Qt::AlignBottom ? text->height() - height
                                                 : 0;
    return text->mapRectToScene(QRectF(x, y, width, height));
}

/// The panel a text is drawn on: the nearest filled or bordered rectangle around it, or the
/// nearest box that clips, short of a scrolling area (scrolling out of view is not a cut).
inline QQuickItem* panelAround(QQuickItem* text) {
    for (QQuickItem* around = text->parentItem(); around != nullptr; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable")) {
            return nullptr;
        }
        if (around->clip()) {
            return around;
        }
        if (around->inherits("QQuickRectangle") && around->parentItem() != nullptr) {
            const QColor fill = property(around, "color").value<QColor>();
            const qreal border = property(around, "border.width").toReal();
            if (fill.alpha() > 0 || border > 0) {
                return around;
            }
        }
    }
    return nullptr;
}

inline QString describe(QQuickItem* item) {
    const QString name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                      : item->objectName();
    return name + QStringLiteral(" \"") + property(item, "text").toString().left(40) + QStringLiteral("\"");
}

/// The widest word a wrapping text shows, measured in its font, when it is wider than the text's
/// box: a text that may wrap anywhere then breaks the word inside itself ("Overhea / d"). A word
/// wider than `contentWidth`, the screen's own width for content, cannot fit anywhere and is not
/// counted.
inline qreal brokenWordWidth(QQuickItem* text, qreal contentWidth) {
    constexpr qreal kSlack = 0.5;
    const int wrap = property(text, "wrapMode").toInt();
    if (wrap != QTextOption::WrapAnywhere && wrap != QTextOption::WrapAtWordBoundaryOrAnywhere) {
        return 0;
    }
    const QFontMetricsF metrics(property(text, "font").value<QFont>());
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    qreal widest = 0;
    for (const QString& word : property(text, "text").toString().split(spaces, Qt::SkipEmptyParts)) {
        const qreal width = metrics.horizontalAdvance(word);
        if (width > text->width() + kSlack && width <= contentWidth) {
            widest = std::max(widest, width);
        }
    }
    return widest;
}

/// Every shown text under `root` that is cut, with why; `mayElide` names the texts that are
/// meant to end in an ellipsis when they do not fit one line.
inline QStringList cutTexts(QQuickItem* root, const QSet<QString>& mayElide) {
    constexpr qreal kSlack = 0.5;
    QStringList cut;
    for (QQuickItem* text : shownTexts(root)) {
        const bool elides = mayElide.contains(text->objectName());
        if (property(text, "truncated").toBool() && !elides) {
            cut << describe(text) + QStringLiteral(": elided");
            continue;
        }
        if (!elides && property(text, "contentWidth").toReal() > text->width() + kSlack) {
            cut << describe(text) + QStringLiteral(": %1 wide in %2").arg(property(text, "contentWidth").toReal()).arg(text->width());
        }
        if (property(text, "contentHeight").toReal() > text->height() + kSlack) {
            cut << describe(text) +
                       QStringLiteral(": %1 high in %2").arg(property(text, "contentHeight").toReal()).arg(text->height());
        }
        if (const qreal word = brokenWordWidth(text, root->width() - 2 * ViewSizes::pageMargin); word > 0) {
            cut << describe(text) + QStringLiteral(": a word %1 wide broken in %2").arg(word).arg(text->width());
        }
        if (QQuickItem* panel = panelAround(text)) {
            const QRectF drawn = drawnRect(text);
            const QRectF box = windowRect(panel).adjusted(-kSlack, -kSlack, kSlack, kSlack);
            if (!box.contains(drawn)) {
                cut << describe(text) + QStringLiteral(": outside its ") + describe(panel);
            }
        }
    }
    return cut;
}

/// Every shown text drawn on a page (not on a card of its own) across the top edge of one of
/// `sheets`: partly on the background, partly on the sheet.
inline QStringList textsAcrossSheets(QQuickItem* root, const std::vector<QQuickItem*>& sheets) {
    constexpr qreal kSlack = 1;
    QStringList across;
    for (QQuickItem* text : shownTexts(root)) {
        QQuickItem* panel = panelAround(text);
        const QRectF drawn = drawnRect(text);
        for (QQuickItem* sheet : sheets) {
            const bool onPage = panel == nullptr || panel == sheet || panel->isAncestorOf(sheet);
            const QRectF edge = windowRect(sheet);
            if (onPage && drawn.top() < edge.top() - kSlack && drawn.bottom() > edge.top() + kSlack &&
                drawn.right() > edge.left() && drawn.left() < edge.right()) {
                across << describe(text) + QStringLiteral(" across the top of ") + sheet->objectName();
            }
        }
    }
    return across;
}

/// How far a scroller is from its start, down or across.
inline qreal awayFromStart(QQuickItem* scroller) {
    const qreal top = property(scroller, "originY").toReal() - property(scroller, "topMargin").toReal();
    const qreal left = property(scroller, "originX").toReal() - property(scroller, "leftMargin").toReal();
    return std::max(std::abs(property(scroller, "contentY").toReal() - top),
                    std::abs(property(scroller, "contentX").toReal() - left));
}

/// The shown scrollers under `root` that are at their start.
inline std::vector<QQuickItem*> scrollersAtStart(QQuickItem* root) {
    constexpr qreal kSlack = 0.5;
    std::vector<QQuickItem*> atStart;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->inherits("QQuickFlickable") && awayFromStart(item) <= kSlack) {
            atStart.push_back(item);
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    return atStart;
}

/// Those of `scrollers` that have left their start, which nobody scrolled: what they hold at their
/// top (a title, a header) went out of sight.
inline QStringList scrollersAway(const std::vector<QPointer<QQuickItem>>& scrollers) {
    constexpr qreal kSlack = 0.5;
    QStringList away;
    for (QQuickItem* scroller : scrollers) {
        if (scroller != nullptr && scroller->isVisible() && awayFromStart(scroller) > kSlack) {
            away << describe(scroller) + QStringLiteral(" %1 from its start").arg(awayFromStart(scroller));
        }
    }
    return away;
}

/// A picture or video box of a screen, by name, with the least size it may take (empty: only that
/// it keeps its size).
struct Box {
    const char* name;
    QSizeF least;
};

/// The sizes of the shown boxes of each name, in tree order.
inline std::vector<QSizeF> boxSizes(const ViewHarness& view, const std::vector<Box>& boxes) {
    std::vector<QSizeF> sizes;
    for (const Box& box : boxes) {
        for (QQuickItem* item : shownItems(view, box.name)) {
            sizes.push_back(item->size());
        }
    }
    return sizes;
}

/// Every shown box squeezed below its least size.
inline QStringList squeezedBoxes(const ViewHarness& view, const std::vector<Box>& boxes) {
    constexpr qreal kSlack = 0.5;
    QStringList squeezed;
    for (const Box& box : boxes) {
        for (QQuickItem* item : shownItems(view, box.name)) {
            if (item->width() < box.least.width() - kSlack || item->height() < box.least.height() - kSlack) {
                squeezed << QStringLiteral("%1 %2x%3, less than %4x%5")
                                .arg(QLatin1String(box.name))
                                .arg(item->width())
                                .arg(item->height())
                                .arg(box.least.width())
                                .arg(box.least.height());
            }
        }
    }
    return squeezed;
}

/// The popup (a dialog) that an item is drawn in, or null for the screen: a dialog is drawn over
/// the screen, so only texts of the same layer may not overlap.
inline QQuickItem* layerOf(QQuickItem* item) {
    for (QQuickItem* around = item; around != nullptr; around = around->parentItem()) {
        if (around->inherits("QQuickPopupItem")) {
            return around;
        }
    }
    return nullptr;
}

/// Every pair of shown texts under `root` whose lines overlap, and every text that runs under a
/// back or close button.
inline QStringList collidingTexts(QQuickItem* root, const std::vector<QQuickItem*>& buttons) {
    constexpr qreal kSlack = 1;
    const auto overlap = [](const QRectF& a, const QRectF& b) {
        const QRectF both = a.intersected(b);
        return both.width() > kSlack && both.height() > kSlack;
    };
    QStringList colliding;
    const std::vector<QQuickItem*> texts = shownTexts(root);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QRectF drawn = drawnRect(texts[i]);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // What scrolls passes under the bars fixed over it: only texts that move together count.
            const bool together = layerOf(texts[i]) == layerOf(texts[j]) &&
                                  scrollerAround(texts[i]) == scrollerAround(texts[j]);
            if (together && overlap(drawn, drawnRect(texts[j]))) {
                colliding << describe(texts[i]) + QStringLiteral(" over ") + describe(texts[j]);
            }
        }
        for (QQuickItem* button : buttons) {
            if (button->isVisible() && layerOf(button) == layerOf(texts[i]) && !button->isAncestorOf(texts[i]) &&
                overlap(drawn, windowRect(button))) {
                colliding << describe(texts[i]) + QStringLiteral(" under ") + button->objectName();
            }
        }
    }
    return colliding;
}

}  // namespace kinora::testing
