#include "common/qt/cached_image_provider.h"

#include <QImage>
#include <QImageReader>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <exception>
#include <string>
#include <utility>

#include "common/qt/image_reading.h"
#include "common/qt/picture_shape.h"

namespace kinora::qt {

namespace {

/// What a response hands to the engine once: the picture or the reason there is none. Shared by
/// the response and the work that fills it, which may run on different threads.
class ImageResult {
public:
    explicit ImageResult(QQuickImageResponse& response) : response_(&response) {}

    /// Stores the outcome and tells the engine, unless the response is gone. Only the first call
    /// counts; the response must not be touched after `finished`, since the engine may delete it
    /// then.
    void finish(QImage image, QString error) {
        if (finished_.exchange(true)) {
            return;
        }
        {
            const QMutexLocker lock(&mutex_);
            image_ = std::move(image);
            error_ = std::move(error);
        }
        const QMutexLocker lock(&responseMutex_);
        if (response_ != nullptr) {
            emit response_->finished();
        }
    }

    /// The response is being deleted (the engine may give up on a picture before it is read, on
    /// its own thread): a finish still to come no longer reaches it, and one under way ends first.
    void detach() {
        const QMutexLocker lock(&responseMutex_);
        response_ = nullptr;
    }

    QImage image() const {
        const QMutexLocker lock(&mutex_);
        return image_;
    }
    QString error() const {
        const QMutexLocker lock(&mutex_);
        return error_;
    }

private:
    // Recursive: an engine that deletes the response from inside `finished` does so while the
    // finish holds the lock.
    QRecursiveMutex responseMutex_;
    QQuickImageResponse* response_;
    std::atomic<bool> finished_{false};
    mutable QMutex mutex_;
    QImage image_;
    QString error_;
};

/// Hands a decoded picture to the scene graph as a texture of the window that shows it.
class ImageTextureFactory final : public QQuickTextureFactory {
public:
    explicit ImageTextureFactory(QImage image) : image_(std::move(image)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        return window->createTextureFromImage(image_);
    }
    QSize textureSize() const override { return image_.size(); }
    int textureByteCount() const override { return static_cast<int>(image_.sizeInBytes()); }
    QImage image() const override { return image_; }

private:
    QImage image_;
};

class CachedImageResponse final : public QQuickImageResponse {
public:
    CachedImageResponse() : result_(std::make_shared<ImageResult>(*this)) {}
    ~CachedImageResponse() override { result_->detach(); }
    CachedImageResponse(const CachedImageResponse&) = delete;
    CachedImageResponse& operator=(const CachedImageResponse&) = delete;

    std::shared_ptr<ImageResult> result() const { return result_; }

    QQuickTextureFactory* textureFactory() const override {
        const QImage image = result_->image();
        return image.isNull() ? nullptr : new ImageTextureFactory(image);
    }
    QString errorString() const override { return result_->error(); }

private:
    std::shared_ptr<ImageResult> result_;
};

/// The picture at `path`, scaled down to fit `requested` or cut to its shape; an error text when
/// it cannot be read.
QImage decode(const QString& path, const QSize& requested, const std::optional<PictureShape>& shape, QString& error) {
    QImageReader reader(path);
    setFormatFromContent(reader);
    reader.setAutoTransform(true);
    QImage image = shape ? readShaped(reader, requested, *shape) : readScaledDown(reader, requested);
    if (image.isNull()) {
        error = QStringLiteral("cannot decode the picture: ") + reader.errorString();
    }
    return image;
}

QString describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("the picture could not be loaded");  // not shown
    }
}

}  // namespace

CachedImageProvider::CachedImageProvider(std::shared_ptr<FileCache> cache) : cache_(std::move(cache)) {}

CachedImageProvider::~CachedImageProvider() = default;

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    // Called on the engine's image loading thread; the cache belongs to the UI thread, which is
    // this provider's.
    auto* response = new CachedImageResponse;
    const std::shared_ptr<ImageResult> result = response->result();
    // "<shape>/<url>" cuts the picture to its box; the encoded URL itself holds no slash.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const std::optional<PictureShape> shape =
        slash > 0 ? PictureShape::fromText(QStringView(id).left(slash)) : std::nullopt;
    const std::string url = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()).toStdString();
    QMetaObject::invokeMethod(
        this,
        [this, result, url, requestedSize, shape] {
            const std::uint64_t request = nextRequest_++;
            auto settled = std::make_shared<bool>(false);
            auto forget = [this, request, settled] {
                *settled = true;
                requests_.erase(request);
            };
            TaskHandle handle = start(
                awaitCallback(cache_->getFile(url, MediaKind::picture)),
                [result, requestedSize, shape, forget](std::string path) {
                    forget();
                    QThreadPool::globalInstance()->start(
                        [result, requestedSize, shape, path = QString::fromStdString(path)] {
                            QString error;
                            QImage image = decode(path, requestedSize, shape, error);
                            result->finish(std::move(image), std::move(error));
                        });
                },
                [result, forget](std::exception_ptr error) {
                    forget();
                    result->finish({}, describe(error));
                });
            if (!*settled) {  // a file already in the cache settles at once
                requests_.emplace(request, std::move(handle));
            }
        },
        Qt::QueuedConnection);
    return response;
}

std::optional<QString> CachedImageProvider::localCopy(const QString& url) const {
    if (const auto path = cache_->cachedFile(url.toStdString(), MediaKind::picture)) {
        return QString::fromStdString(*path);
    }
    return std::nullopt;
}

void installCachedImageProvider(QQmlEngine& engine, std::shared_ptr<FileCache> cache) {
    engine.addImageProvider(QString::fromLatin1(kCachedImageProviderId),
                            new CachedImageProvider(std::move(cache)));
}

}  // namespace kinora::qt
