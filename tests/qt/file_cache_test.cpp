/*
 * Checks the media cache on disk against servers on the loopback: naming, sharing, eviction, pins,
 * content checks, limits of size and time, the order of downloads and the cleanup of part files. A
 * typical test sets a route, starts a request as a task, runs the event loop until the outcome
 * holds a path or an error, then compares the folder, the byte total and the server's request
 * count. The fixture keeps the task handles, because dropping one gives its request up. Held
 * routes keep downloads in flight until the test releases them.
 */
#include "platform/qt/qt_file_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file_cache_test_server.h"
#include "platform/qt/part_file.h"

namespace kinora::qt {
namespace {

using testing::FloodServer;
using testing::MediaServer;
using testing::processUntil;
using namespace std::chrono_literals;

using testing::mp4File;

// Works out the expected name apart from the cache's own code, so a change in the hashing shows as
// a failure. Files kept by earlier runs are found by this name.
QString sha256Hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

class QtFileCacheTest : public ::testing::Test {
protected:
    // Both fields are empty while the request runs; the task fills in one of them when it ends.
    struct Outcome {
        std::optional<std::string> path;
        std::optional<std::string> error;
        bool settled() const { return path || error; }
    };

    void TearDown() override {
        // The handles go first, so requests still running are given up while their cache exists.
        // The last line then carries out deletions that were put off to an event loop.
        requests_.clear();
        cache.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void makeCache(qint64 maxBytes, MediaTimeouts timeouts = {}) {
        // The new cache is built before the old one is destroyed, so for a moment two of them
        // share the folder. Tests call this before their first request, while no task depends on
        // the old cache.
        cache = std::make_unique<QtFileCache>(dir.path(), maxBytes, timeouts);
    }

    /// Starts a request; the outcome fills in as the event loop runs.
    std::shared_ptr<Outcome> request(const QString& url, MediaKind kind = MediaKind::video) {
        return await(cache->getFile(url.toStdString(), kind));
    }
    std::shared_ptr<Outcome> fetchAhead(const QString& url, MediaKind kind = MediaKind::video) {
        return await(cache->fetchAhead(url.toStdString(), kind));
    }
    std::shared_ptr<Outcome> await(FromCallback<std::string> file) {
        // Shared between the test and both handlers, so a task that ends after the test has let go
        // of its outcome still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        requests_.push_back(start(
            awaitCallback(std::move(file)),
            [outcome](std::string path) { outcome->path = std::move(path); },
            [outcome](std::exception_ptr error) {
                // An exception_ptr can be read only by throwing it again. Just the cache's own
                // error type becomes text; another type would not be caught here.
                try {
                    std::rethrow_exception(error);
                } catch (const FileCacheError& e) {
                    outcome->error = e.what();
                }
            }));
        return outcome;
    }
    Outcome fetch(const QString& url, MediaKind kind = MediaKind::video) {
        const auto outcome = request(url, kind);
        // When time runs out the expectation fails and the outcome comes back with both fields
        // empty.
        EXPECT_TRUE(processUntil([&] { return outcome->settled(); }));
        return *outcome;
    }
    // Hidden files are listed too, so a leftover temporary file cannot escape the checks by a
    // leading dot.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    // The file is closed and flushed when the function returns, so the cache sees the whole body.
    QString writeFile(const QString& name, const QByteArray& body) const {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return path;
    }
    static QByteArray contents(const std::string& path) {
        QFile file(QString::fromStdString(path));
        // A file that cannot be opened reads as empty, which makes a comparison with the expected
        // body fail.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    MediaServer server;
    std::unique_ptr<QtFileCache> cache = std::make_unique<QtFileCache>(dir.path());

private:
    // Keeps requests running even where a test ignores the returned outcome, as the loops that
    // start held pictures and videos do.
    std::vector<TaskHandle> requests_;
};

TEST_F(QtFileCacheTest, DownloadsOnceIntoAFileNamedByTheHashOfTheUrl) {
    const QByteArray body = mp4File(3000, 'v');
    server.route("/media/squat.MP4", {.body = body});
    // The extension comes from the path in lower case, while the hash covers the whole URL with
    // its query. Another token would therefore give another file.
    const QString url = server.url("/media/squat.MP4?token=abc");

    const Outcome first = fetch(url);
    ASSERT_TRUE(first.path) << first.error.value_or("");
    const QFileInfo file(QString::fromStdString(*first.path));
    EXPECT_EQ(file.fileName(), sha256Hex(url) + ".mp4");
    EXPECT_EQ(file.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(contents(*first.path), body);
    EXPECT_EQ(files(), QStringList{file.fileName()}) << "no temporary file is left";

    EXPECT_EQ(fetch(url).path, first.path);
    EXPECT_EQ(cache->cachedFile(url.toStdString(), MediaKind::video), first.path);
    EXPECT_EQ(server.requests("/media/squat.MP4"), 1) << "a cached file is not downloaded again";
    // A second cache object knows nothing of the first one's downloads and has to find the file on
    // disk by its name.
    EXPECT_EQ(QtFileCache(dir.path()).cachedFile(url.toStdString(), MediaKind::video), first.path)
        << "a later visit finds the file";
    EXPECT_EQ(cache->cachedFile(server.url("/media/other.mp4").toStdString(), MediaKind::video), std::nullopt);
}

TEST(QtFileCacheNames, KeepOnlyAShortAlphanumericExtensionBesideTheHash) {
    const auto name = [](const char* url) {
        const QString text = QString::fromLatin1(url);
        // Taking the hash out leaves just the extension, or nothing when the URL offers none that
        // is fit for a file name.
        return QtFileCache::fileNameFor(text).remove(sha256Hex(text));
    };
    EXPECT_EQ(name("https://cdn.example/v/clip.webm#t=3"), ".webm");
    EXPECT_EQ(name("https://cdn.example/pic.JPEG?w=100"), ".jpeg");
    EXPECT_EQ(name("https://cdn.example/video"), "");
    // The dot belongs to a folder and not to the last segment, so it gives no extension.
    EXPECT_EQ(name("https://cdn.example/dir.mp4/video"), "");
    EXPECT_EQ(name("https://cdn.example/a.tar-gz"), "");
    EXPECT_EQ(name("https://cdn.example/a.toolong"), "");
    // Decoded, this path would be "../etc/passwd". The name must stay the bare hash, so that a URL
    // cannot lead out of the cache folder.
    EXPECT_EQ(name("https://cdn.example/%2E%2E%2Fetc%2Fpasswd"), "");
}

TEST_F(QtFileCacheTest, ConcurrentRequestsForOneUrlShareOneDownload) {
    server.route("/slow.mp4", {.body = mp4File(2000, 's'), .held = true});
    const QString url = server.url("/slow.mp4");
    const auto a = request(url);
    const auto b = request(url);
    cache->prefetch(url.toStdString(), MediaKind::video);
    // Holding the answer makes all three calls overlap. This wait could pass with a second request
    // still on its way, so the count at the end is what proves the sharing.
    ASSERT_TRUE(processUntil([&] { return server.heldCount() == 1; }));
    server.release();
    ASSERT_TRUE(processUntil([&] { return a->settled() && b->settled(); }));
    ASSERT_TRUE(a->path);
    EXPECT_EQ(a->path, b->path);
    EXPECT_EQ(server.requests("/slow.mp4"), 1);
}

TEST_F(QtFileCacheTest, ABackgroundDownloadNeedsNoWaiterButAGivenUpRequestStops) {
    server.route("/later.mp4", {.body = mp4File(1000, 'l')});
    const std::string later = server.url("/later.mp4").toStdString();
    cache->prefetch(later, MediaKind::video);
    EXPECT_TRUE(processUntil([&] { return cache->cachedFile(later, MediaKind::video).has_value(); }));

    server.route("/dropped.mp4", {.body = mp4File(1000, 'd'), .held = true});
    {
        // Started without the fixture's helper, which would keep the handle until teardown. The
        // end of this block destroys the handle and so gives up the request.
        TaskHandle given = start(awaitCallback(cache->getFile(server.url("/dropped.mp4").toStdString(), MediaKind::video)),
                                 [](std::string) {}, [](std::exception_ptr) {});
        ASSERT_TRUE(processUntil([&] { return server.heldCount() == 1; }));
    }
    EXPECT_TRUE(processUntil([&] { return server.heldCount() == 0; })) << "the request is closed";
    // The one file left is the prefetched /later.mp4.
    EXPECT_EQ(files().size(), 1) << "and its temporary file deleted";
}

TEST_F(QtFileCacheTest, FailedDownloadsLeaveNothingBehind) {
    const QString missing = server.url("/missing.mp4");
    const Outcome notFound = fetch(missing);
    ASSERT_TRUE(notFound.error);
    EXPECT_NE(notFound.error->find("404"), std::string::npos) << *notFound.error;

    server.route("/cut.mp4", {.body = mp4File(40'000, 'c'), .cutShort = true});
    const QString cut = server.url("/cut.mp4");
    const Outcome cutShort = fetch(cut);
    EXPECT_TRUE(cutShort.error) << "a body that ends early is no file";

    // A URL that names a local file ends as an error as well, and no copy of it may appear in the
    // folder.
    EXPECT_TRUE(fetch(QStringLiteral("file:///etc/hostname")).error);
    EXPECT_EQ(cache->cachedFile(missing.toStdString(), MediaKind::video), std::nullopt);
    EXPECT_EQ(cache->cachedFile(cut.toStdString(), MediaKind::video), std::nullopt);
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();

    // The same URL now gets a whole body, which shows that a failure is not remembered.
    server.route("/cut.mp4", {.body = mp4File(40'000, 'c')});
    EXPECT_TRUE(fetch(cut).path) << "the next request downloads again";
}

TEST_F(QtFileCacheTest, EvictsTheLeastRecentlyUsedFilesPastTheBound) {
    // Two files of 1000 bytes fit and a third makes 3000, so one eviction brings the total back to
    // 2000.
    makeCache(2500);
    for (const char* name : {"/a.mp4", "/b.mp4", "/c.mp4"}) {
        // The letter of the name fills the body, so the three files differ in content.
        server.route(name, {.body = mp4File(1000, name[1])});
    }
    const std::string a = *fetch(server.url("/a.mp4")).path;
    const std::string b = *fetch(server.url("/b.mp4")).path;
    // The lookup itself counts as a use. The order from oldest to newest becomes b, a, c, and b is
    // the one to go.
    EXPECT_EQ(cache->cachedFile(server.url("/a.mp4").toStdString(), MediaKind::video), a) << "a use moves a forward";
    const std::string c = *fetch(server.url("/c.mp4")).path;

    // The folder is read on a worker thread from the first download on; eviction waits for it.
    EXPECT_TRUE(processUntil([&] { return !QFileInfo::exists(QString::fromStdString(b)); }));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(a)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(c)));
    EXPECT_EQ(cache->totalBytes(), 2000);
    EXPECT_EQ(cache->cachedFile(server.url("/b.mp4").toStdString(), MediaKind::video), std::nullopt);

    // 3000 bytes exceed the whole bound of 2500. The request fails, and the two files already kept
    // are not sacrificed for it.
    server.route("/huge.mp4", {.body = mp4File(3000, 'h')});
    EXPECT_TRUE(fetch(server.url("/huge.mp4")).error) << "a file larger than the cache is not kept";
    EXPECT_EQ(files().size(), 2);
}

TEST_F(QtFileCacheTest, PinnedFilesAreNeverEvictedAndGoOnceUnpinnedWhileThePinsHoldMoreThanTheBound) {
    makeCache(2500);
    for (const char* name : {"/a.mp4", "/b.mp4", "/c.mp4", "/d.mp4"}) {
        server.route(name, {.body = mp4File(1000, name[1])});
    }
    const std::string a = server.url("/a.mp4").toStdString();
    const std::string b = server.url("/b.mp4").toStdString();
    // Pins are counted, so a needs two unpins before it can be evicted. They go by URL and need no
    // file yet.
    cache->pin(a);
    cache->pin(a);
    cache->pin(b);  // pinned before it arrives
    ASSERT_TRUE(fetch(server.url("/a.mp4")).path);
    // Eviction waits for the folder's reading, which the first download starts.
    ASSERT_TRUE(processUntil([&] { return cache->folderRead(); }));
    ASSERT_TRUE(fetch(server.url("/b.mp4")).path);
    ASSERT_TRUE(fetch(server.url("/c.mp4")).path);
    // Three files of 1000 bytes stay although the bound is 2500: a and b are pinned, and c has
    // just arrived.
    EXPECT_EQ(cache->totalBytes(), 3000) << "the pins hold more than the bound";

    cache->unpin(a);
    // This lookup also makes a the most recently used, which leaves b as the oldest.
    EXPECT_TRUE(cache->cachedFile(a, MediaKind::video)) << "one of its two pins is left";
    // Giving up the last pin evicts at once, without waiting for another download: b goes and the
    // total falls from 3000 to 2000.
    cache->unpin(b);
    EXPECT_FALSE(cache->cachedFile(b, MediaKind::video)) << "the least recently used, once free";
    // With d the total is 3000 again. The second pin still protects a, so c is the oldest file
    // that may go.
    ASSERT_TRUE(fetch(server.url("/d.mp4")).path);
    EXPECT_TRUE(cache->cachedFile(a, MediaKind::video));
    EXPECT_FALSE(cache->cachedFile(server.url("/c.mp4").toStdString(), MediaKind::video));
    EXPECT_EQ(cache->totalBytes(), 2000);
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
        file.write(mp4File(1000, 'x'));
        // Closed before its time is set, because writing out buffered data later would renew the
        // time.
        file.close();
        // For files of an earlier run the write time stands in for the last use; the three files
        // become one, two and three days old.
        std::filesystem::last_write_time(path.toStdString(),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(24 * daysAgo++));
    }
    // The three old files take 3000 of 3500 bytes. The new one makes 4000, so exactly one has to
    // go.
    makeCache(3500);
    // Using the oldest file moves it to the front before the folder has been read. The reading
    // must not put its old time back, or this file would be evicted instead of the two days old
    // one.
    EXPECT_TRUE(cache->cachedFile(threeDaysOld.toStdString(), MediaKind::video));
    EXPECT_FALSE(cache->folderRead()) << "a lookup reads only its own file";

    server.route("/new.mp4", {.body = mp4File(1000, 'n')});
    ASSERT_TRUE(fetch(server.url("/new.mp4")).path);
    ASSERT_TRUE(processUntil([&] { return cache->folderRead(); }));
    EXPECT_EQ(cache->cachedFile(twoDaysOld.toStdString(), MediaKind::video), std::nullopt) << "the least recently used";
    EXPECT_TRUE(cache->cachedFile(threeDaysOld.toStdString(), MediaKind::video)) << "its use before the read counts";
    EXPECT_TRUE(cache->cachedFile(dayOld.toStdString(), MediaKind::video));
    EXPECT_EQ(cache->totalBytes(), 3000);
}

TEST_F(QtFileCacheTest, KeepsOnlyWholeMediaOfTheKindAskedForAndFetchesARefusedFileAgain) {
    const QByteArray video = mp4File(4123);
    // The bodies arrive complete as far as HTTP can tell, so the refusal has to come from looking
    // at the bytes for the kind asked for. The last field is the text that the error must contain.
    const struct {
        const char* name;
        QByteArray body;
        MediaKind kind;
        const char* error;
    } refused[] = {
        {"a video cut short with a matching length", video.left(412), MediaKind::video, "not a video"},
        {"random bytes as a picture", QByteArray(3000, 'r'), MediaKind::picture, "not a picture"},
        {"a video as a sound clip", QByteArray("<html>gone</html>"), MediaKind::sound, "not a sound clip"},
    };
    for (const auto& c : refused) {
        server.route("/media/x", {.body = c.body});
        // The case name goes into the query, which gives each case its own cache entry while the
        // server counts them all under one path.
        const QString url = server.url(QStringLiteral("/media/x?") + QString::fromLatin1(c.name).replace(' ', '-'));
        const Outcome outcome = fetch(url, c.kind);
        ASSERT_TRUE(outcome.error) << c.name;
        EXPECT_NE(outcome.error->find(c.error), std::string::npos) << *outcome.error;
        EXPECT_EQ(cache->cachedFile(url.toStdString(), c.kind), std::nullopt) << c.name;
    }
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();

    server.route("/media/x", {.body = video});
    // Builds the URL of the first refused case again, to show that a refusal does not block a
    // later download of the same URL.
    const QString truncated = server.url(QStringLiteral("/media/x?") + QString::fromLatin1(refused[0].name).replace(' ', '-'));
    const Outcome whole = fetch(truncated);
    ASSERT_TRUE(whole.path) << whole.error.value_or("");
    EXPECT_EQ(contents(*whole.path), video) << "the next play fetches the whole video";

    EXPECT_TRUE(cache->discard(truncated.toStdString()));
    EXPECT_EQ(cache->cachedFile(truncated.toStdString(), MediaKind::video), std::nullopt);
    EXPECT_TRUE(fetch(truncated).path);
    // Three refused downloads, the whole video, and one more after the discard.
    EXPECT_EQ(server.requests("/media/x"), 5) << "a discarded file is downloaded again";
}

TEST_F(QtFileCacheTest, AFileAnEarlierRunKeptIsCheckedAtItsFirstUse) {
    const QString cut = server.url("/cut.mp4");
    // Written past the cache under the name it would choose itself, so the lookup takes it for a
    // file of its own.
    const QString kept = writeFile(QtFileCache::fileNameFor(cut), mp4File(4123).left(412));
    const QString good = server.url("/good.mp4");
    writeFile(QtFileCache::fileNameFor(good), mp4File(1000));
    // The lookup does the checking: it reports no file and deletes the broken one, so a later
    // request can download it afresh.
    EXPECT_EQ(cache->cachedFile(cut.toStdString(), MediaKind::video), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(kept)) << "a file that is not whole is deleted";
    EXPECT_TRUE(cache->cachedFile(good.toStdString(), MediaKind::video));
}

TEST_F(QtFileCacheTest, ReadingStopsAtTheBoundOfTheFilesKind) {
    // 1 << 20 is 1048576, the number that the error text must name.
    makeCache(1 << 20);
    // Without a length the excess shows only as bytes arrive; the other head announces 1073741824
    // bytes before any of the body.
    const struct {
        const char* name;
        QByteArray head;
    } floods[] = {
        {"without a length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"},
        {"announced at 1 GiB", "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n"},
    };
    // How far a flood gets before the abort varies from run to run; three runs each.
    for (const auto& c : floods) {
        for (int run = 0; run < 3; ++run) {
            // A new server for each run starts its counts of closed connections and sent bytes
            // from zero.
            FloodServer flood(c.head);
            const Outcome outcome = fetch(flood.url("/flood.mp4"));
            ASSERT_TRUE(outcome.error) << c.name;
            EXPECT_NE(outcome.error->find("larger than 1048576 bytes"), std::string::npos) << *outcome.error;
            // The bytes sent are compared after the connection has closed, when the count no
            // longer grows.
            ASSERT_TRUE(processUntil([&] { return flood.closed() == 1; })) << c.name;
            // The bound, what the network may read ahead, and what the loopback's buffers hold.
            EXPECT_LT(flood.sent(), (1 << 20) + QtFileCache::kReadAheadBytes + testing::loopbackBufferBytes()) << c.name;
        }
    }
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(QtFileCacheTest, ATricklingDownloadEndsUnlessItKeepsUpTheRateItsSizeNeeds) {
    // The time allowed is 300 ms plus 1 ms for each byte received. At 250 bytes a second the slow
    // file has 100 bytes after 400 ms, and 300 + 100 is used up. Its pieces come every 20 ms, so
    // the silence limit of 5 s plays no part.
    makeCache(QtFileCache::kDefaultMaxBytes, {.silence = 5s, .whole = 300ms, .bytesPerSecond = 1000});
    // 5 bytes every 20 ms: a quarter of the rate, so it runs out of time after some 400 ms.
    server.route("/slow.mp4", {.body = mp4File(4000), .trickle = 5});
    const Outcome slow = fetch(server.url("/slow.mp4"));
    ASSERT_TRUE(slow.error);
    EXPECT_NE(slow.error->find("too slow"), std::string::npos) << *slow.error;
    // 60 bytes every 20 ms: three times the rate.
    server.route("/steady.mp4", {.body = mp4File(2400), .trickle = 60});
    // 2400 bytes at 3000 a second take about 800 ms. That is past the basic 300 ms, so the
    // download passes only because arriving bytes extend its time.
    const Outcome steady = fetch(server.url("/steady.mp4"));
    EXPECT_TRUE(steady.path) << steady.error.value_or("");
    // The steady file alone may remain; the part file of the slow one has to go.
    EXPECT_TRUE(processUntil([&] { return files().size() == 1; })) << files().join(", ").toStdString();
}

TEST_F(QtFileCacheTest, PicturesThatNeverArriveDoNotHoldBackAVideo) {
    server.route("/picture.jpg", {.body = "\xff\xd8\xff\xd9", .held = true});
    for (int i = 0; i < 8; ++i) {
        // The differing query makes eight separate downloads, where equal URLs would share one.
        request(server.url(QStringLiteral("/picture.jpg?n=%1").arg(i)), MediaKind::picture);
    }
    // Qt's network access manager by default runs six requests at a time to one host, so six held
    // pictures would fill a manager that the video had to share.
    ASSERT_TRUE(processUntil([&] { return server.heldCount() >= 6; }));
    server.route("/squat.mp4", {.body = mp4File(2000)});
    const Outcome video = fetch(server.url("/squat.mp4"));
    EXPECT_TRUE(video.path) << video.error.value_or("");
    // Rules out that the video got through merely because pictures had finished.
    EXPECT_GE(server.heldCount(), 6) << "the pictures were still on their way";
}

TEST_F(QtFileCacheTest, MediaFetchedAheadLeaveTheConnectionsToWhatIsOnScreen) {
    server.route("/ahead.mp4", {.body = mp4File(1000, 'a'), .held = true});
    std::vector<std::shared_ptr<Outcome>> ahead;
    for (int i = 0; i < 8; ++i) {
        ahead.push_back(fetchAhead(server.url(QStringLiteral("/ahead.mp4?n=%1").arg(i))));
    }
    server.route("/next.mp4", {.body = mp4File(1000, 'n')});
    // Ninth in line behind eight held downloads, so it is still waiting when the screen asks for
    // it below.
    const auto next = fetchAhead(server.url("/next.mp4"));
    ASSERT_TRUE(processUntil([&] { return server.heldCount() >= 2; }));

    server.route("/shown.mp4", {.body = mp4File(2000)});
    // Must finish while the work ahead is held, which shows that waiting media do not use up the
    // connections for the screen.
    const Outcome shown = fetch(server.url("/shown.mp4"));
    EXPECT_TRUE(shown.path) << shown.error.value_or("");
    // Shown now, so it leaves the queue of work ahead.
    const Outcome nowShown = fetch(server.url("/next.mp4"));
    EXPECT_TRUE(nowShown.path) << nowShown.error.value_or("");
    EXPECT_EQ(server.heldCount(), 2) << "two connections at most fetch ahead";

    // The work held back goes on as connections free up.
    ASSERT_TRUE(processUntil([&] {
        // Released again on each pass: a release frees the downloads held at that moment, and the
        // next two from the queue are then held in turn.
        server.release();
        return std::ranges::all_of(ahead, [](const auto& o) { return o->settled(); });
    }));
    EXPECT_TRUE(std::ranges::all_of(ahead, [](const auto& o) { return o->path.has_value(); }));
    EXPECT_EQ(server.requests("/next.mp4"), 1);
}

TEST_F(QtFileCacheTest, APictureFetchedAheadDoesNotWaitForTheConnectionsOfVideos) {
    server.route("/shown.mp4", {.body = mp4File(1000), .held = true});
    for (int i = 0; i < 4; ++i) {
        request(server.url(QStringLiteral("/shown.mp4?n=%1").arg(i)));
    }
    // All four videos for the screen are in flight before anything is fetched ahead, so the next
    // requests meet busy connections.
    ASSERT_TRUE(processUntil([&] { return server.heldCount() == 4; }));
    // It has no route, as the test just wants to see that the server is not asked for it while the
    // four videos run.
    const auto video = fetchAhead(server.url("/ahead.mp4"));
    server.route("/ahead.jpg", {.body = "\xff\xd8\xff\xd9"});
    const auto picture = fetchAhead(server.url("/ahead.jpg"), MediaKind::picture);
    // The four videos are still held here, so the picture can settle only if it does not queue
    // behind them.
    EXPECT_TRUE(processUntil([&] { return picture->settled(); }, 3'000));
    EXPECT_TRUE(picture->path) << picture->error.value_or("");
    EXPECT_EQ(server.requests("/ahead.mp4"), 0) << "the videos' connections are left to the screen";
    server.release();
}

TEST_F(QtFileCacheTest, PartFilesThatNoDownloadWritesAreRemovedWhenTheCacheOpens) {
    const QString orphan = writeFile(QStringLiteral("left-by-a-kill.part"), "partial");
    // An open PartFile counts as a download in progress. It stays open to the end of the test, so
    // both cleanups below have to pass it over.
    PartFile inProgress(dir.path() + QStringLiteral("/downloading.part"));
    ASSERT_TRUE(inProgress.open());
    removeOrphanParts(dir.path());
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_TRUE(QFileInfo::exists(inProgress.path())) << "a file being written stays";

    // Written after the direct cleanup, so its removal can be put down to a cache. That cleanup
    // does not have to be done when the constructor returns, hence the wait.
    const QString another = writeFile(QStringLiteral("another.part"), "partial");
    makeCache(QtFileCache::kDefaultMaxBytes);
    EXPECT_TRUE(processUntil([&] { return !QFileInfo::exists(another); }));
    EXPECT_TRUE(QFileInfo::exists(inProgress.path()));
}

#ifdef Q_OS_UNIX
TEST_F(QtFileCacheTest, APartFileThatAnotherCleanerIsLookingAtIsStillRemoved) {
    const QString orphan = dir.path() + QStringLiteral("/looked-at.part");
    // As the cleaner of another cache of the folder holds it, between its lock and its delete.
    QFile other(orphan);
    // Opening for writing creates the file, and it stays open while the cleanup runs.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A shared lock can have several holders, so a second cleaner need not mistake the first for a
    // writer. flock ties a lock to the open file, not the process, so this one handle can play the
    // other cleaner. LOCK_NB makes a refused lock fail at once instead of hanging the test.
    ASSERT_EQ(::flock(other.handle(), LOCK_SH | LOCK_NB), 0);
    removeOrphanParts(dir.path());
    EXPECT_FALSE(QFileInfo::exists(orphan));
}
#endif

}  // namespace
}  // namespace kinora::qt
