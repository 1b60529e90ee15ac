#include "platform/qt/cached_image_provider.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "file_cache_test_server.h"
#include "platform/qt/image_sources.h"
#include "platform/qt/qt_file_cache.h"

namespace kinora::qt {
namespace {

using testing::MediaServer;
using testing::processUntil;

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class CachedImageProviderTest : public ::testing::Test {
protected:
    struct Result {
        QImage image;
        QString error;
    };

    void TearDown() override {
        provider.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Asks for `url` the way QML does: "image://kinora-cache/" + the percent-encoded URL.
    Result load(const QString& url, QSize requestedSize = {}) {
        const QString id = QString::fromLatin1(QUrl::toPercentEncoding(url));
        std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, requestedSize));
        bool finished = false;
        QObject::connect(response.get(), &QQuickImageResponse::finished, [&finished] { finished = true; });
        EXPECT_TRUE(processUntil([&] { return finished; }));
        Result result{{}, response->errorString()};
        if (std::unique_ptr<QQuickTextureFactory> factory{response->textureFactory()}) {
            result.image = factory->image();
        }
        return result;
    }

    QTemporaryDir dir;
    MediaServer server;
    std::shared_ptr<QtFileCache> cache = std::make_shared<QtFileCache>(dir.path());
    std::unique_ptr<CachedImageProvider> provider = std::make_unique<CachedImageProvider>(cache);
};

TEST_F(CachedImageProviderTest, LoadsNetworkPicturesThroughTheFileCacheAtTheRequestedSize) {
    server.route("/pics/knee.png", {.body = png(40, 20)});
    const QString url = server.url("/pics/knee.png?size=large&v=2");

    const Result full = load(url);
    EXPECT_TRUE(full.error.isEmpty()) << full.error.toStdString();
    EXPECT_EQ(full.image.size(), QSize(40, 20));
    EXPECT_TRUE(cache->cachedFile(url.toStdString())) << "the picture is kept in the shared cache";

    const Result scaled = load(url, QSize(20, 0));
    EXPECT_EQ(scaled.image.size(), QSize(20, 10));
    EXPECT_EQ(server.requests("/pics/knee.png"), 1);
}

TEST_F(CachedImageProviderTest, AFailedDownloadOrAFileThatIsNoPictureEndsWithAnError) {
    const Result missing = load(server.url("/pics/missing.png"));
    EXPECT_TRUE(missing.image.isNull());
    EXPECT_FALSE(missing.error.isEmpty());

    server.route("/pics/garbage.png", {.body = QByteArray(500, 'x')});
    const Result garbage = load(server.url("/pics/garbage.png"));
    EXPECT_TRUE(garbage.image.isNull());
    EXPECT_FALSE(garbage.error.isEmpty());
}

TEST(ImageSourcesTest, APictureTheCacheHoldsLoadsFromItsFileAnyOtherThroughTheCache) {
    QTemporaryDir dir;
    MediaServer server;
    server.route("/pics/knee.png", {.body = png(40, 20)});
    auto cache = std::make_shared<QtFileCache>(dir.path());
    QQmlEngine engine;
    ImageSources sources(&engine);
    const QString url = server.url("/pics/knee.png");
    EXPECT_EQ(sources.cached(url), QUrl(url)) << "without the provider, the network URL";

    installCachedImageProvider(engine, cache);
    EXPECT_EQ(sources.cached(url), QUrl(QStringLiteral("image://kinora-cache/") +
                                        QString::fromLatin1(QUrl::toPercentEncoding(url))));
    std::optional<std::string> path;
    auto download = start(awaitCallback(cache->getFile(url.toStdString())),
                          [&path](std::string file) { path = std::move(file); }, [](std::exception_ptr) {});
    ASSERT_TRUE(processUntil([&] { return path.has_value(); }));
    EXPECT_EQ(sources.cached(url), QUrl::fromLocalFile(QString::fromStdString(*path)));
}

}  // namespace
}  // namespace kinora::qt
