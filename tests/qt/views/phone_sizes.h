#pragma once

// Phone screen sizes and the questions asked of a screen at each: whether what lies at the end of
// a scrolling area can be brought fully into view above a bar fixed at the bottom.

#include <QQuickItem>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <array>
#include <string>

#include "view_harness.h"

namespace kinora::testing {

/// Small, common and large phones, in units (device-independent pixels).
inline const std::array<QSize, 3> kPhoneSizes{QSize(360, 640), QSize(390, 844), QSize(430, 932)};

inline std::string sizeName(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

/// Where the item lies in the window.
inline QRectF windowRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// The nearest scrolling area around `item`, or null.
inline QQuickItem* scrollerAround(QQuickItem* item) {
    for (QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
        if (around->inherits("QQuickFlickable")) {
            return around;
        }
    }
    return nullptr;
}

/// Scrolls the area as far down as it goes. A list knows its full length only once it has made
/// the rows at its end, so it scrolls until the end stays put.
inline void scrollToEnd(ViewHarness& view, QQuickItem* scroller) {
    for (int pass = 0; pass < 5; ++pass) {
        const qreal top = scroller->property("originY").toReal();
        const qreal end = top + scroller->property("contentHeight").toReal() +
                          scroller->property("bottomMargin").toReal() - scroller->height();
        const qreal target = std::max(end, top);
        if (pass > 0 && qFuzzyCompare(scroller->property("contentY").toReal() + 1, target + 1)) {
            return;
        }
        scroller->setProperty("contentY", target);
        view.settle();
    }
}

}  // namespace kinora::testing
