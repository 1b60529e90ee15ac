/*
 * Runs the media file cache against a loopback HTTP server and a temporary folder, so a test can
 * compare the cache's answers with the files on disk and the requests the server counted. A test
 * sets up a route, starts a request through the fixture and turns the event loop until the outcome
 * settles. In the eviction tests the body sizes are chosen against the byte bound, so that it is
 * certain which file has to go. Requests must be dropped before the cache, and the cache before
 * the server and folder it works with.
 */
#include "platform/qt/qt_file_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_cache_test_server.h"

namespace kinora::qt {
namespace {

using testing::MediaServer;
using testing::processUntil;

QByteArray bytes(int size, char fill) { return QByteArray(size, fill); }

// Works out the expected name apart from the cache: 64 lower-case hex digits over the UTF-8 bytes
// of the whole text, query and fragment included.
QString sha256Hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

class QtFileCacheTest : public ::testing::Test {
protected:
    // Both fields stay empty while the request runs; only a FileCacheError fills `error`.
    struct Outcome {
        std::optional<std::string> path;
        std::optional<std::string> error;
        bool settled() const { return path || error; }
    };

    // The handles go first, while the cache they wait on still exists. The last step carries out
    // pending deleteLater calls, which would otherwise need an event loop that no longer turns.
    void TearDown() override {
        requests_.clear();
        cache.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The new cache is built on the same folder before the old one is destroyed, so call this
    // before starting requests.
    void makeCache(qint64 maxBytes) { cache = std::make_unique<QtFileCache>(dir.path(), maxBytes); }

    /// Starts a request; the outcome fills in as the event loop runs.
    std::shared_ptr<Outcome> request(const QString& url) {
        auto outcome = std::make_shared<Outcome>();
        // The handle is kept because dropping it gives the request up.
        requests_.push_back(start(
            awaitCallback(cache->getFile(url.toStdString())),
            [outcome](std::string path) { outcome->path = std::move(path); },
            [outcome](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const FileCacheError& e) {
                    outcome->error = e.what();
                }
            }));
        return outcome;
    }
    // On a timeout the expectation fails and the returned outcome has neither path nor error, so
    // check before dereferencing.
    Outcome fetch(const QString& url) {
        const auto outcome = request(url);
        EXPECT_TRUE(processUntil([&] { return outcome->settled(); }));
        return *outcome;
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray contents(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    MediaServer server;
    std::unique_ptr<QtFileCache> cache = std::make_unique<QtFileCache>(dir.path());

private:
    std::vector<TaskHandle> requests_;
};

TEST_F(QtFileCacheTest, DownloadsOnceIntoAFileNamedByTheHashOfTheUrl) {
    const QByteArray body = bytes(3000, 'v');
    server.route("/media/squat.MP4", {.body = body});
    // The server matches the path without the query, while the cache hashes the whole URL and
    // lower-cases the extension.
    const QString url = server.url("/media/squat.MP4?token=abc");

    const Outcome first = fetch(url);
    ASSERT_TRUE(first.path) << first.error.value_or("");
    const QFileInfo file(QString::fromStdString(*first.path));
    EXPECT_EQ(file.fileName(), sha256Hex(url) + ".mp4");
    EXPECT_EQ(file.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(contents(*first.path), body);
    EXPECT_EQ(files(), QStringList{file.fileName()}) << "no temporary file is left";

    EXPECT_EQ(fetch(url).path, first.path);
    EXPECT_EQ(cache->cachedFile(url.toStdString()), first.path);
    EXPECT_EQ(server.requests("/media/squat.MP4"), 1) << "a cached file is not downloaded again";
    EXPECT_EQ(QtFileCache(dir.path()).cachedFile(url.toStdString()), first.path)
        << "a later visit finds the file";
    EXPECT_EQ(cache->cachedFile(server.url("/media/other.mp4").toStdString()), std::nullopt);
}

TEST(QtFileCacheNames, KeepOnlyAShortAlphanumericExtensionBesideTheHash) {
    const auto name = [](const char* url) {
        const QString text = QString::fromLatin1(url);
        return QtFileCache::fileNameFor(text).remove(sha256Hex(text));
    };
    EXPECT_EQ(name("https://cdn.example/v/clip.webm#t=3"), ".webm");
    EXPECT_EQ(name("https://cdn.example/pic.JPEG?w=100"), ".jpeg");
    EXPECT_EQ(name("https://cdn.example/video"), "");
    EXPECT_EQ(name("https://cdn.example/dir.mp4/video"), "");
    // The hyphen rules this extension out, and the next one is too long with seven letters; both
    // are dropped whole, not shortened.
    EXPECT_EQ(name("https://cdn.example/a.tar-gz"), "");
    EXPECT_EQ(name("https://cdn.example/a.toolong"), "");
    EXPECT_EQ(name("https://cdn.example/%2E%2E%2Fetc%2Fpasswd"), "");
}

TEST_F(QtFileCacheTest, ConcurrentRequestsForOneUrlShareOneDownload) {
    // Held back so that all three callers come while the one download is still running.
    server.route("/slow.mp4", {.body = bytes(2000, 's'), .held = true});
    const QString url = server.url("/slow.mp4");
    const auto a = request(url);
    const auto b = request(url);
    cache->prefetch(url.toStdString());
    ASSERT_TRUE(processUntil([&] { return server.heldCount() == 1; }));
    server.release();
    ASSERT_TRUE(processUntil([&] { return a->settled() && b->settled(); }));
    ASSERT_TRUE(a->path);
    EXPECT_EQ(a->path, b->path);
    EXPECT_EQ(server.requests("/slow.mp4"), 1);
}

TEST_F(QtFileCacheTest, ABackgroundDownloadNeedsNoWaiterButAGivenUpRequestStops) {
    server.route("/later.mp4", {.body = bytes(1000, 'l')});
    const std::string later = server.url("/later.mp4").toStdString();
    cache->prefetch(later);
    EXPECT_TRUE(processUntil([&] { return cache->cachedFile(later).has_value(); }));

    server.route("/dropped.mp4", {.body = bytes(1000, 'd'), .held = true});
    {
        // The handle lives only to the end of this block; waiting for the held request first makes
        // sure that a running download is given up.
        TaskHandle given = start(awaitCallback(cache->getFile(server.url("/dropped.mp4").toStdString())),
                                 [](std::string) {}, [](std::exception_ptr) {});
        ASSERT_TRUE(processUntil([&] { return server.heldCount() == 1; }));
    }
    // Nothing is released here, so the count can fall to zero only because the client closed its
    // connection.
    EXPECT_TRUE(processUntil([&] { return server.heldCount() == 0; })) << "the request is closed";
    EXPECT_EQ(files().size(), 1) << "and its temporary file deleted";
}

TEST_F(QtFileCacheTest, FailedDownloadsLeaveNothingBehind) {
    const QString missing = server.url("/missing.mp4");
    const Outcome notFound = fetch(missing);
    ASSERT_TRUE(notFound.error);
    EXPECT_NE(notFound.error->find("404"), std::string::npos) << *notFound.error;

    // The headers promise 40,000 bytes but only 20,000 follow.
    server.route("/cut.mp4", {.body = bytes(40'000, 'c'), .cutShort = true});
    const QString cut = server.url("/cut.mp4");
    const Outcome cutShort = fetch(cut);
    EXPECT_TRUE(cutShort.error) << "a body that ends early is no file";

    EXPECT_TRUE(fetch(QStringLiteral("file:///etc/hostname")).error);
    EXPECT_EQ(cache->cachedFile(missing.toStdString()), std::nullopt);
    EXPECT_EQ(cache->cachedFile(cut.toStdString()), std::nullopt);
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();

    server.route("/cut.mp4", {.body = bytes(40'000, 'c')});
    EXPECT_TRUE(fetch(cut).path) << "the next request downloads again";
}

TEST_F(QtFileCacheTest, EvictsTheLeastRecentlyUsedFilesPastTheBound) {
    makeCache(2500);
    for (const char* name : {"/a.mp4", "/b.mp4", "/c.mp4"}) {
        server.route(name, {.body = bytes(1000, name[1])});
    }
    const std::string a = *fetch(server.url("/a.mp4")).path;
    const std::string b = *fetch(server.url("/b.mp4")).path;
    EXPECT_EQ(cache->cachedFile(server.url("/a.mp4").toStdString()), a) << "a use moves a forward";
    // With a and b the cache holds 2000 of 2500 bytes; c makes 3000, so one file must go, and that
    // is b because the lookup renewed a.
    const std::string c = *fetch(server.url("/c.mp4")).path;

    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(b)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(a)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(c)));
    EXPECT_EQ(cache->totalBytes(), 2000);
    EXPECT_EQ(cache->cachedFile(server.url("/b.mp4").toStdString()), std::nullopt);

    // 3000 bytes exceed the bound alone; a and c must survive the attempt.
    server.route("/huge.mp4", {.body = bytes(3000, 'h')});
    EXPECT_TRUE(fetch(server.url("/huge.mp4")).error) << "a file larger than the cache is not kept";
    EXPECT_EQ(files().size(), 2);
}

TEST_F(QtFileCacheTest, FilesFromEarlierRunsAreEvictedInTheOrderOfTheirLastUseOnceTheFolderIsRead) {
    const QString dayOld = server.url("/day-old.mp4");
    const QString twoDaysOld = server.url("/two-days-old.mp4");
    const QString threeDaysOld = server.url("/three-days-old.mp4");
    int daysAgo = 1;
    for (const QString& url : {dayOld, twoDaysOld, threeDaysOld}) {
        const QString path = dir.path() + QLatin1Char('/') + QtFileCache::fileNameFor(url);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(1000, 'x'));
        file.close();
        // Write times 24, 48 and 72 hours back stand for the last uses in earlier runs.
        std::filesystem::last_write_time(path.toStdString(),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(24 * daysAgo++));
    }
    makeCache(3500);
    // This lookup makes the oldest file the most recently used one.
    EXPECT_TRUE(cache->cachedFile(threeDaysOld.toStdString()));
    EXPECT_FALSE(cache->folderRead()) << "a lookup reads only its own file";

    server.route("/new.mp4", {.body = bytes(1000, 'n')});
    ASSERT_TRUE(fetch(server.url("/new.mp4")).path);
    // The three old files and the new one make 4000 bytes against 3500, so one has to go; the
    // folder must be read before the cache can count the files it was not asked for.
    ASSERT_TRUE(processUntil([&] { return cache->folderRead(); }));
    EXPECT_EQ(cache->cachedFile(twoDaysOld.toStdString()), std::nullopt) << "the least recently used";
    EXPECT_TRUE(cache->cachedFile(threeDaysOld.toStdString())) << "its use before the read counts";
    EXPECT_TRUE(cache->cachedFile(dayOld.toStdString()));
    EXPECT_EQ(cache->totalBytes(), 3000);
}

}  // namespace
}  // namespace kinora::qt
