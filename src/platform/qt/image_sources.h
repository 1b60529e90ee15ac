#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// Where views load network pictures from: through the module's shared file cache when the
/// engine has it ("image://kinora-cache/<percent-encoded URL>"), straight from the URL otherwise.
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
        if (engine_ != nullptr && engine_->imageProvider(QStringLiteral("kinora-cache")) != nullptr) {
            return QUrl(QStringLiteral("image://kinora-cache/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(url)));
        }
        return QUrl(url);
    }

private:
    QPointer<QQmlEngine> engine_;
};

}  // namespace kinora::qt
