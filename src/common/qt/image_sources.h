#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "common/qt/cached_image_provider.h"
#include "common/qt/file_picture_provider.h"
#include "common/qt/picture_shape.h"

namespace kinora::qt {

/// Where views load network pictures from: the file cache's copy when it has one (through
/// "image://kinora-file/", read on the engine's loading thread as a file would be), otherwise through the cache when the engine has
/// it ("image://kinora-cache/<percent-encoded URL>"), straight from the URL without it. A picture
/// with rounded corners goes through the providers that cut it to its box as they decode it.
class ImageSources : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ImageSources(QQmlEngine* engine) : engine_(engine) {}

    static ImageSources* create(QQmlEngine* qmlEngine, QJSEngine*) { return new ImageSources(qmlEngine); }

    /// The source of a network picture.
    Q_INVOKABLE QUrl cached(const QString& url) const {
        if (url.isEmpty()) {
            return {};
        }
        if (const CachedImageProvider* provider = cacheProvider()) {
            if (const auto path = provider->localCopy(url)) {
                return filePictureSource(*path);
            }
            return QUrl(QStringLiteral("image://kinora-cache/") + encoded(url));
        }
        return QUrl(url);
    }

    /// The source of a network picture cut to a box of `width` × `height` with corners of
    /// `radius`, cropped to fill it or fitted into it: a picture keeps the rounded corners of the
    /// frame it fills. Without a radius, the picture as `cached` gives it.
    Q_INVOKABLE QUrl shaped(const QString& url, qreal radius, qreal width, qreal height, bool crop) const {
        const PictureShape shape{.radius = radius, .box = QSizeF(width, height), .crop = crop};
        if (url.isEmpty() || radius <= 0 || shape.box.isEmpty()) {
            return cached(url);
        }
        if (const QUrl local(url); local.isLocalFile()) {
            return localPicture(shape, local.toLocalFile());
        }
        if (const CachedImageProvider* provider = cacheProvider()) {
            if (const auto path = provider->localCopy(url)) {
                return localPicture(shape, *path);
            }
            return QUrl(QStringLiteral("image://kinora-cache/") + shape.toText() + QLatin1Char('/') + encoded(url));
        }
        return QUrl(url);
    }

    /// One of the module's own pictures ("assets/…") cut as `shaped` cuts a network picture.
    Q_INVOKABLE QUrl shapedAsset(const QString& path, qreal radius, qreal width, qreal height, bool crop) const {
        const PictureShape shape{.radius = radius, .box = QSizeF(width, height), .crop = crop};
        if (path.isEmpty() || shape.box.isEmpty()) {
            return {};
        }
        return localPicture(shape, QLatin1String(":/") + path);
    }

private:
    const CachedImageProvider* cacheProvider() const {
        return engine_ != nullptr
            ? dynamic_cast<CachedImageProvider*>(engine_->imageProvider(QString::fromLatin1(kCachedImageProviderId)))
            : nullptr;
    }
    static QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
    /// A local file or resource through the provider that cuts pictures (installViewSupport).
    static QUrl localPicture(const PictureShape& shape, const QString& path) {
        return QUrl(QStringLiteral("image://kinora-picture/") + shape.toText() + QLatin1Char('/') + encoded(path));
    }

    QPointer<QQmlEngine> engine_;
};

}  // namespace kinora::qt
