#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/cached_image_provider.h"

namespace kinora::qt {

/// Where views load network pictures from: the file cache's copy when it has one (a local file,
/// which the engine reads on its loading thread), otherwise through the cache when the engine has
/// it ("image://kinora-cache/<percent-encoded URL>"), straight from the URL without it.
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
        const auto* provider = engine_ != nullptr
            ? dynamic_cast<CachedImageProvider*>(engine_->imageProvider(QString::fromLatin1(kCachedImageProviderId)))
            : nullptr;
        if (provider != nullptr) {
            if (const auto path = provider->localCopy(url)) {
                return QUrl::fromLocalFile(*path);
            }
            return QUrl(QStringLiteral("image://kinora-cache/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(url)));
        }
        return QUrl(url);
    }

private:
    QPointer<QQmlEngine> engine_;
};

}  // namespace kinora::qt
