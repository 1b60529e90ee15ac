/*
 * Serves local pictures to QML as an image provider: the request id is decoded to a path, the
 * reader is told its format and target size, and only then reads the pixels.
 */
#include "common/qt/file_picture_provider.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QtQuick/private/qquickpixmapcache_p.h>

#include "common/qt/image_reading.h"

namespace kinora::qt {

namespace {

class FilePictureProvider final : public QQuickImageProviderWithOptions {
public:
    FilePictureProvider() : QQuickImageProviderWithOptions(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize,
                        const QQuickImageProviderOptions& options) override {
        const QString path = QUrl::fromPercentEncoding(id.toUtf8());
        QImageReader reader(path);
        setFormatFromContent(reader);
        // The plug-in default leaves the reader's own setting alone; only an explicit choice
        // overrides it.
        if (options.autoTransform() != QQuickImageProviderOptions::UsePluginDefaultTransform) {
            reader.setAutoTransform(options.autoTransform() == QQuickImageProviderOptions::ApplyTransform);
        }
        // The size the engine decodes a file to for this request, fill mode and format.
        const QSize scaled = loadSize(reader.size(), requestedSize, reader.format(), options);
        // Without a valid size the picture is read at its natural size.
        if (scaled.isValid()) {
            reader.setScaledSize(scaled);
        }
        const QImage image = reader.read();
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

}  // namespace

void installFilePictureProvider(QQmlEngine& engine) {
    // A repeated call keeps the provider already registered; the engine owns the one added here.
    if (engine.imageProvider(QLatin1String(kFilePictureProviderId)) == nullptr) {
        engine.addImageProvider(QLatin1String(kFilePictureProviderId), new FilePictureProvider);
    }
}

}  // namespace kinora::qt
