#pragma once

#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

namespace kinora::qt {

/// The engine's name of the provider below: "image://kinora-file/<percent-encoded path>".
inline constexpr char kFilePictureProviderId[] = "kinora-file";

/// The source through which a view loads a picture from a local file (the media cache's copy).
inline QUrl filePictureSource(const QString& path) {
    return QUrl(QStringLiteral("image://") + QLatin1String(kFilePictureProviderId) + QLatin1Char('/') +
                QString::fromLatin1(QUrl::toPercentEncoding(path)));
}

/// Makes "image://kinora-file/…" decode a local picture as the engine decodes a file URL, to the
/// same size for the item's size and fill mode, so it draws the same. It tells the reader the
/// picture's format from its first bytes: the engine, given a file, first lists every image
/// plug-in (loading each, SVG, GIF and ICO among them) on its loading thread, and a reader left
/// to guess the format of the cache's files, which have no suffix, asks every plug-in in turn.
void installFilePictureProvider(class QQmlEngine& engine);

}  // namespace kinora::qt
