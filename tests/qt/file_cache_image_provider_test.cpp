/*
 * Runs pictures from a local test server through the image provider and the file cache, and checks
 * the source URLs that QML is given for them. One fixture calls the provider with the id QML would
 * pass and runs the event loop until the response finishes, so a test sees the image or error a
 * picture item would get. The other asks for sources before and after the provider is installed
 * and the file is downloaded. Each fixture's cache keeps its files in a temporary folder of its
 * own.
 */
#include "common/qt/cached_image_provider.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "common/qt/image_sources.h"
#include "file_cache_test_server.h"
#include "platform/qt/qt_file_cache.h"

namespace kinora::qt {
namespace {

using testing::MediaServer;
using testing::processUntil;

QByteArray png(int width, int height) {
    // RGB32 has no alpha channel, so a transparent pixel in a loaded picture comes from the
    // provider's cut and not from the source.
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
        // The provider goes while the cache and the server still live. Objects released with
        // deleteLater would otherwise wait for an event loop that no longer runs for this test, so
        // their deletion is forced here.
        provider.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Asks for `url` the way QML does: "image://kinora-cache/" + the percent-encoded URL, after
    /// the picture's shape when it is cut to a box.
    Result load(const QString& url, QSize requestedSize = {}, const QString& shape = {}) {
        // Encoding turns the slashes of the URL into %2F, so the one plain slash in the id is the
        // end of the shape, as in "10,15x15,crop/http%3A%2F%2F...".
        const QString id = (shape.isEmpty() ? QString() : shape + QLatin1Char('/')) +
                           QString::fromLatin1(QUrl::toPercentEncoding(url));
        std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, requestedSize));
        bool finished = false;
        QObject::connect(response.get(), &QQuickImageResponse::finished, [&finished] { finished = true; });
        EXPECT_TRUE(processUntil([&] { return finished; }));
        Result result{{}, response->errorString()};
        // The caller owns the factory. Without one the image stays null, which is what the failure
        // test expects.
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
    EXPECT_TRUE(cache->cachedFile(url.toStdString(), MediaKind::picture)) << "the picture is kept in the shared cache";

    // A height of 0 leaves the height to the picture's proportions: 20 is half of 40, so 20 high
    // becomes 10. The single request afterwards shows that this load came from the cache, though
    // its size differs.
    const Result scaled = load(url, QSize(20, 0));
    EXPECT_EQ(scaled.image.size(), QSize(20, 10));
    EXPECT_EQ(server.requests("/pics/knee.png"), 1);
}

TEST_F(CachedImageProviderTest, CutsAPictureToTheBoxOfItsShape) {
    server.route("/pics/knee.png", {.body = png(40, 20)});
    // The shape is radius 10 in a box of 15x15, and the requested 30x30 is that box at double
    // density. The 2:1 picture has to lose its sides to fill a square.
    const Result cut = load(server.url("/pics/knee.png"), QSize(30, 30), QStringLiteral("10,15x15,crop"));
    EXPECT_TRUE(cut.error.isEmpty()) << cut.error.toStdString();
    ASSERT_EQ(cut.image.size(), QSize(30, 30));
    EXPECT_EQ(cut.image.pixelColor(0, 0).alpha(), 0) << "a rounded corner";
    EXPECT_EQ(cut.image.pixelColor(15, 15), QColor(Qt::red));
}

TEST_F(CachedImageProviderTest, AResponseTheEngineDeletesBeforeItsPictureArrivesIsNeverTouched) {
    // The engine gives up on a picture (its item went) and deletes the response while the
    // download and the decoding still run; under the address sanitizer a late touch would show.
    for (int round = 0; round < 8; ++round) {
        const QString path = QStringLiteral("/pics/late-%1.png").arg(round);
        server.route(path, {.body = png(40, 20)});
        delete provider->requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(server.url(path))), {});
    }
    EXPECT_TRUE(processUntil([&] { return server.requests("/pics/late-7.png") == 1; }));
    // What the last picture needs, decoding included, has time to end.
    QThreadPool::globalInstance()->waitForDone();
    // The first wait ends the decoding already started; handling the queued events may start more,
    // so the pool is waited for again.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(load(server.url("/pics/late-0.png")).image.size(), QSize(40, 20)) << "the provider still works";
}

TEST_F(CachedImageProviderTest, AFailedDownloadOrAFileThatIsNoPictureEndsWithAnError) {
    const Result missing = load(server.url("/pics/missing.png"));
    EXPECT_TRUE(missing.image.isNull());
    EXPECT_FALSE(missing.error.isEmpty());

    // Here the download itself succeeds, so the error has to come from the content, unlike the
    // path without a route above.
    server.route("/pics/garbage.png", {.body = QByteArray(500, 'x')});
    const Result garbage = load(server.url("/pics/garbage.png"));
    EXPECT_TRUE(garbage.image.isNull());
    EXPECT_FALSE(garbage.error.isEmpty());
}

/// The sources of a picture that a test server holds, before and after the cache has it.
class ImageSourcesTest : public ::testing::Test {
protected:
    ImageSourcesTest() { server.route("/pics/knee.png", {.body = png(40, 20)}); }

    /// Has the cache download the picture and gives its file.
    QString download() {
        std::optional<std::string> path;
        // The handle must outlive the wait, since dropping it gives the request up. A failed
        // download is swallowed here and shows as the expectation running out of time.
        auto task = start(awaitCallback(cache->getFile(url.toStdString(), MediaKind::picture)),
                          [&path](std::string file) { path = std::move(file); }, [](std::exception_ptr) {});
        EXPECT_TRUE(processUntil([&] { return path.has_value(); }));
        return QString::fromStdString(path.value_or(""));
    }
    static QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

    QTemporaryDir dir;
    MediaServer server;
    std::shared_ptr<QtFileCache> cache = std::make_shared<QtFileCache>(dir.path());
    QQmlEngine engine;
    ImageSources sources{&engine};
    const QString url = server.url("/pics/knee.png");
};

TEST_F(ImageSourcesTest, APictureTheCacheHoldsLoadsFromItsFileAnyOtherThroughTheCache) {
    EXPECT_EQ(sources.cached(url), QUrl(url)) << "without the provider, the network URL";

    // Installing the provider changes the answer of the existing sources object, so it looks at
    // the engine on each call.
    installCachedImageProvider(engine, cache);
    EXPECT_EQ(sources.cached(url), QUrl(QStringLiteral("image://kinora-cache/") + encoded(url)));
    const QString file = download();
    EXPECT_EQ(sources.cached(url), filePictureSource(file));
}

TEST_F(ImageSourcesTest, AShapedPictureGoesThroughTheProviderThatCutsIt) {
    // Radius, width x height, then "crop" or "fit" from the last argument.
    const QString shape = QStringLiteral("10,60x60,crop/");
    EXPECT_EQ(sources.shaped(url, 0, 60, 60, true), sources.cached(url)) << "nothing to round";
    // A local file skips the cache's provider and is named by its path, not its URL; an asset gets
    // the resource prefix ":/" instead.
    EXPECT_EQ(sources.shaped(QStringLiteral("file:///pics/a b.png"), 10, 60, 60, true),
              QUrl(QStringLiteral("image://kinora-picture/") + shape + encoded(QStringLiteral("/pics/a b.png"))));
    EXPECT_EQ(sources.shapedAsset(QStringLiteral("assets/x.png"), 10, 150, 150, false),
              QUrl(QStringLiteral("image://kinora-picture/10,150x150,fit/") + encoded(QStringLiteral(":/assets/x.png"))));

    installCachedImageProvider(engine, cache);
    EXPECT_EQ(sources.shaped(url, 10, 60, 60, true), QUrl(QStringLiteral("image://kinora-cache/") + shape + encoded(url)));
    const QString file = download();
    // The same call now names the downloaded file, so the cut no longer passes through the cache's
    // provider.
    EXPECT_EQ(sources.shaped(url, 10, 60, 60, true), QUrl(QStringLiteral("image://kinora-picture/") + shape + encoded(file)));
}

}  // namespace
}  // namespace kinora::qt
