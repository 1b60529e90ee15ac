#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

namespace kinora::qt {

/// The format of a picture from its first bytes: "jpeg", "png" or "gif", or empty for anything
/// else.
inline QByteArray formatOfPicture(const QByteArray& head) {
    if (head.startsWith("\xFF\xD8\xFF")) {
        return QByteArrayLiteral("jpeg");
    }
    if (head.startsWith("\x89PNG\r\n\x1A\n")) {
        return QByteArrayLiteral("png");
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {  // not shown
        return QByteArrayLiteral("gif");
    }
    return {};
}

/// Tells `reader` the format of its picture when the first bytes show it. A reader left to guess
/// (a file of the media cache has no suffix, and even a ".png" is first offered to every plug-in)
/// loads every image plug-in in turn to ask each whether it can read the file; told, it loads the
/// one it needs, or none for PNG. Anything else is left to the reader. The bytes are peeked from
/// the reader's own file, which it then reads from the start.
inline void setFormatFromContent(QImageReader& reader) {
    QIODevice* device = reader.device();
    if (device == nullptr || (!device->isOpen() && !device->open(QIODevice::ReadOnly))) {
        return;
    }
    if (const QByteArray format = formatOfPicture(device->peek(8)); !format.isEmpty()) {
        reader.setFormat(format);
        // Asked for a format, a reader still tries every plug-in before its own PNG reader.
        reader.setAutoDetectImageFormat(false);
    }
}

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
