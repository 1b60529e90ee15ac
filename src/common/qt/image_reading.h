#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>

namespace kinora::qt {

/// Reads the picture of `reader`, scaled down to fit `requested` when a size is asked for (a zero
/// side follows the picture's proportions); never scaled up.
inline QImage readScaledDown(QImageReader& reader, const QSize& requested) {
    const QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty() && (requested.width() > 0 || requested.height() > 0)) {
        QSize target = requested;
        if (target.width() <= 0) {
            target.setWidth(natural.width() * target.height() / natural.height());
        } else if (target.height() <= 0) {
            target.setHeight(natural.height() * target.width() / natural.width());
        }
        const QSize scaled = natural.scaled(target, Qt::KeepAspectRatio);
        if (scaled.width() < natural.width() && !scaled.isEmpty()) {
            reader.setScaledSize(scaled);
        }
    }
    return reader.read();
}

}  // namespace kinora::qt
