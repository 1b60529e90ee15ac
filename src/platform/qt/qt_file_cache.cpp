#include "platform/qt/qt_file_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/qt/part_file.h"
#include "utils/media_probe.h"

namespace kinora::qt {

namespace {

bool isNetworkUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

/// ".mp4" for ".../clip.MP4?x=1"; nothing when the last path segment has no short alphanumeric
/// extension.
QString extensionOf(const QUrl& url) {
    const QString segment = url.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    const QString extension = segment.mid(dot + 1).toLower();
    if (extension.isEmpty() || extension.size() > 5) {
        return {};
    }
    for (const QChar c : extension) {
        const bool alphanumeric = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                  (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!alphanumeric) {
            return {};
        }
    }
    return QLatin1Char('.') + extension;
}

std::filesystem::path fsPath(const QString& path) { return {path.toStdU16String()}; }

using Kind = FileCacheError::Kind;

std::exception_ptr cacheError(Kind kind, const QString& message) {
    return std::make_exception_ptr(FileCacheError(kind, message.toStdString()));
}

/// A complete file of the folder.
struct Entry {
    QString name;
    qint64 size = 0;
};

/// Reads the folder: its complete files in the order of their last use, oldest first. Touches
/// nothing but the folder, so it may run on any thread.
std::vector<Entry> readFolder(const QString& directory) {
    std::vector<Entry> entries;
    const QDir dir(directory);
    if (!dir.exists()) {
        return entries;
    }
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(PartFile::kSuffix)) {
            entries.push_back(Entry{file.fileName(), file.size()});
        }
    }
    return entries;
}

QString describe(MediaKind kind) {
    switch (kind) {
        case MediaKind::video:
            return QStringLiteral("a video");
        case MediaKind::picture:
            return QStringLiteral("a picture");
        case MediaKind::sound:
            return QStringLiteral("a sound clip");
    }
    return {};
}

qint64 kindBound(MediaKind kind) {
    switch (kind) {
        case MediaKind::video:
            return QtFileCache::kMaxVideoBytes;
        case MediaKind::picture:
            return QtFileCache::kMaxPictureBytes;
        case MediaKind::sound:
            return QtFileCache::kMaxSoundBytes;
    }
    return 0;
}

/// Media fetched ahead queue behind everything; of the rest, videos go before clips.
QNetworkRequest::Priority priorityOf(MediaKind kind, bool ahead) {
    if (ahead) {
        return QNetworkRequest::LowPriority;
    }
    return kind == MediaKind::video ? QNetworkRequest::HighPriority : QNetworkRequest::NormalPriority;
}

/// Why a download is refused.
struct Refusal {
    Kind kind = Kind::download;
    QString message;
};

}  // namespace

class QtFileCache::Impl : public std::enable_shared_from_this<Impl> {
public:
    Impl(QString directory, qint64 maxBytes, MediaTimeouts timeouts)
        : directory_(std::move(directory)), maxBytes_(maxBytes), timeouts_(timeouts) {
        // Downloads cut short by a kill leave their ".part" files; no later download may be
        // needed to clear them.
        QThreadPool::globalInstance()->start([directory = directory_] { removeOrphanParts(directory); });
    }

    ~Impl() {
        for (auto& [url, download] : downloads_) {
            abandon(*download);
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    /// A download in progress: one request, one temporary file, everyone waiting for it.
    struct Download {
        explicit Download(const QString& tempPath) : part(tempPath) {}

        QString url;
        QString name;
        MediaKind kind = MediaKind::video;
        qint64 maxBytes = 0;
        QNetworkReply* reply = nullptr;
        PartFile part;
        qint64 received = 0;
        QElapsedTimer sent;
        QTimer deadline;
        /// Asked for by `prefetch`: it goes on when no request waits for it.
        bool background = false;
        /// Asked for by `fetchAhead` alone: it waits for a connection that the screen can spare.
        bool ahead = false;
        /// Requests are sent in the order they came (work ahead waits in that order).
        std::uint64_t order = 0;
        /// Why the answer is refused, once it is.
        std::optional<Refusal> refusal;
        std::map<std::uint64_t, Completion<std::string>> waiters;
    };

    /// Starts reading the folder on a worker thread, once: a large cache holds up neither the
    /// UI thread nor start-up, where only lookups come, which need no reading.
    void readFolderInBackground() {
        if (indexed_ || reading_) {
            return;
        }
        reading_ = true;
        QThreadPool::globalInstance()->start([weak = weak_from_this(), directory = directory_] {
            std::vector<Entry> entries = readFolder(directory);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, entries = std::move(entries)] {
                if (const auto self = weak.lock()) {
                    self->adoptIndex(entries);
                }
            }, Qt::QueuedConnection);
        });
    }

    bool indexed() const { return indexed_; }

    std::optional<QString> lookup(const QString& url, MediaKind kind) {
        if (!isNetworkUrl(QUrl(url))) {
            return std::nullopt;
        }
        const QString name = fileNameFor(url);
        const QString path = pathOf(name);
        const QFileInfo info(path);
        if (!info.isFile() || info.size() <= 0) {
            forget(name);
            return std::nullopt;
        }
        // A file kept by an earlier run may be one that was not checked when it arrived.
        if (!checked_.contains(name)) {
            if (!isWholeMediaFile(kind, path.toStdString())) {
                QFile::remove(path);
                forget(name);
                return std::nullopt;
            }
            checked_.insert(name);
        }
        use(name, info.size());
        std::error_code ignored;
        std::filesystem::last_write_time(fsPath(path), std::filesystem::file_time_type::clock::now(),
                                         ignored);
        return path;
    }

    /// The running download of `url`, started when there is none; throws FileCacheError.
    Download& downloadOf(const QString& url, MediaKind kind, bool ahead = false) {
        if (const auto found = downloads_.find(url); found != downloads_.end()) {
            Download& running = *found->second;
            if (!ahead && running.ahead) {
                // Wanted on screen now: it stops waiting for a spare connection.
                running.ahead = false;
                if (running.reply == nullptr) {
                    send(running);
                }
                sendAheadWork();
            }
            return running;
        }
        readFolderInBackground();
        if (!QDir().mkpath(directory_)) {
            throw FileCacheError(Kind::storage, "cannot create the cache folder");
        }
        const QString name = fileNameFor(url);
        auto download = std::make_unique<Download>(
            pathOf(name + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 36) +
                   PartFile::kSuffix));
        download->url = url;
        download->name = name;
        download->kind = kind;
        download->maxBytes = maxFileBytes(kind);
        if (!download->part.open()) {
            throw FileCacheError(Kind::storage, "cannot write to the cache folder");
        }
        download->ahead = ahead;
        download->order = nextOrder_++;
        Download* raw = download.get();
        downloads_.emplace(url, std::move(download));
        if (ahead) {
            sendAheadWork();
        } else {
            send(*raw);
        }
        return *raw;
    }

    /// Sends the download's request.
    void send(Download& download) {
        QNetworkRequest request{QUrl(download.url)};
        request.setTransferTimeout(static_cast<int>(timeouts_.silence.count()));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setPriority(priorityOf(download.kind, download.ahead));
        download.reply = accessFor(download.kind).get(request);
        // The network thread stops reading once this much waits unread, so nothing past the
        // bound is ever held in memory.
        download.reply->setReadBufferSize(kReadAheadBytes);
        Download* raw = &download;
        QObject::connect(raw->reply, &QNetworkReply::readyRead, &context_, [this, raw] { onReadyRead(*raw); });
        QObject::connect(raw->reply, &QNetworkReply::finished, &context_, [this, raw] { onFinished(*raw); });
        raw->sent.start();
        raw->deadline.setSingleShot(true);
        QObject::connect(&raw->deadline, &QTimer::timeout, &context_, [this, raw] { onDeadline(*raw); });
        raw->deadline.start(timeouts_.whole);
    }

    QNetworkAccessManager& accessFor(MediaKind kind) { return kind == MediaKind::picture ? pictures_ : playback_; }

    /// Sends the work ahead that connections can be spared for, oldest first. Qt's priorities
    /// only order requests that wait for a connection; one that holds a connection keeps it to
    /// its last byte, however slow, so media fetched ahead must not take more than a few.
    void sendAheadWork() {
        for (QNetworkAccessManager* access : {&pictures_, &playback_}) {
            while (Download* next = nextAheadWork(*access)) {
                send(*next);
            }
        }
    }

    /// The oldest download fetched ahead over `access` that waits, while that access has a
    /// connection to spare for it.
    Download* nextAheadWork(const QNetworkAccessManager& access) {
        Download* oldest = nullptr;
        int sent = 0;
        int sentAhead = 0;
        for (const auto& [url, download] : downloads_) {
            if (&accessFor(download->kind) != &access) {
                continue;
            }
            if (download->reply != nullptr) {
                ++sent;
                sentAhead += download->ahead ? 1 : 0;
            } else if (download->ahead && (oldest == nullptr || download->order < oldest->order)) {
                oldest = download.get();
            }
        }
        return sentAhead < kAheadConnections && sent < kConnections - kSpareConnections ? oldest : nullptr;
    }

    qint64 maxFileBytes(MediaKind kind) const { return std::min(maxBytes_, kindBound(kind)); }

    bool discard(const QString& url) {
        const QString name = fileNameFor(url);
        checked_.erase(name);
        forget(name);
        return QFile::remove(pathOf(name));
    }

    std::uint64_t addWaiter(Download& download, Completion<std::string> done) {
        const std::uint64_t id = nextWaiter_++;
        download.waiters.emplace(id, std::move(done));
        return id;
    }

    void dropWaiter(const QString& url, std::uint64_t id) {
        const auto found = downloads_.find(url);
        if (found == downloads_.end()) {
            return;
        }
        Download& download = *found->second;
        download.waiters.erase(id);
        if (download.waiters.empty() && !download.background) {
            abandon(*take(url));
        }
    }

    qint64 totalBytes() {
        ensureIndexed();
        return totalBytes_;
    }

    void pin(const QString& url) { ++pins_[fileNameFor(url)]; }

    void unpin(const QString& url) {
        const auto found = pins_.find(fileNameFor(url));
        if (found != pins_.end() && --found->second == 0) {
            pins_.erase(found);
            // What the pin held past the bound goes now rather than with the next download.
            if (indexed_) {
                evict({});
            }
        }
    }

    const QString directory_;
    const qint64 maxBytes_;
    const MediaTimeouts timeouts_;

private:
    QString pathOf(const QString& name) const { return directory_ + QLatin1Char('/') + name; }

    void onReadyRead(Download& download) { consume(download); }

    /// Writes what has arrived to the temporary file. False once the download is refused; it
    /// then fails, but never from inside the reply's own signals, where aborting it confuses it.
    bool consume(Download& download) {
        // A refused download is left unread until the abort, so the network fetches no more of it.
        if (download.refusal) {
            return false;
        }
        const QByteArray chunk = download.reply->readAll();
        if (auto problem = checkAnswer(download)) {
            refuse(download, std::move(*problem));
            return false;
        }
        download.received += chunk.size();
        if (download.received > download.maxBytes) {
            refuse(download, tooLarge(download));
            return false;
        }
        if (download.part.file().write(chunk) != chunk.size()) {
            refuse(download, {Kind::storage, QStringLiteral("cannot write to the cache folder")});
            return false;
        }
        return true;
    }

    static Refusal tooLarge(const Download& download) {
        return {Kind::storage, QStringLiteral("%1 larger than %2 bytes").arg(describe(download.kind)).arg(download.maxBytes)};
    }

    /// Ends a download that has run past its deadline, unless what it has received earns it
    /// more time.
    void onDeadline(Download& download) {
        const qint64 allowed = timeouts_.whole.count() +
                               download.received * 1000 / std::max<qint64>(timeouts_.bytesPerSecond, 1);
        const qint64 elapsed = download.sent.elapsed();
        if (elapsed < allowed) {
            download.deadline.start(static_cast<int>(std::min<qint64>(allowed - elapsed, 24LL * 3600 * 1000)));
            return;
        }
        refuse(download, {Kind::download, QStringLiteral("too slow: %1 bytes in %2 ms").arg(download.received).arg(elapsed)});
    }

    /// Why the answer cannot become a file: a status outside 200 to 299 or an announced size
    /// larger than a file of its kind may be; nothing when it can.
    std::optional<Refusal> checkAnswer(const Download& download) const {
        const QVariant status = download.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
            return Refusal{Kind::download, QStringLiteral("HTTP %1").arg(status.toInt())};
        }
        const QVariant length = download.reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > download.maxBytes) {
            return tooLarge(download);
        }
        return std::nullopt;
    }

    /// Fails the download as soon as the reply's signal has returned.
    void refuse(Download& download, Refusal refusal) {
        if (download.refusal) {
            return;
        }
        download.refusal = std::move(refusal);
        download.deadline.stop();
        QTimer::singleShot(0, &context_, [this, url = download.url, reply = download.reply] {
            const auto found = downloads_.find(url);
            if (found != downloads_.end() && found->second->reply == reply) {
                fail(*found->second, *found->second->refusal);
            }
        });
    }

    void onFinished(Download& download) {
        QNetworkReply& reply = *download.reply;
        if (!consume(download)) {
            fail(download, *download.refusal);
            return;
        }
        if (reply.error() != QNetworkReply::NoError) {
            fail(download, {Kind::download, reply.errorString()});
            return;
        }
        const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() != download.received) {
            fail(download, {Kind::download, QStringLiteral("the download was cut short")});
            return;
        }
        if (download.received == 0) {
            fail(download, {Kind::download, QStringLiteral("the answer was empty")});
            return;
        }
        if (!download.part.file().flush()) {
            fail(download, {Kind::storage, QStringLiteral("cannot write to the cache folder")});
            return;
        }
        if (!isWholeMediaFile(download.kind, download.part.path().toStdString())) {
            fail(download, {Kind::download, QStringLiteral("the answer is not %1").arg(describe(download.kind))});
            return;
        }
        const QString finalPath = pathOf(download.name);
        std::error_code error;
        // Renamed while still open and locked, so no cleaner takes it for an orphan meanwhile.
        std::filesystem::rename(fsPath(download.part.path()), fsPath(finalPath), error);
        download.part.file().close();
        if (error) {
            fail(download, {Kind::storage, QStringLiteral("cannot write to the cache folder")});
            return;
        }
        // Until the folder has been read, what to evict is not known: that waits for the reading.
        checked_.insert(download.name);
        use(download.name, download.received);
        if (indexed_) {
            evict(download.name);
        }

        const auto self = shared_from_this();  // a waiter may let the cache go
        const std::unique_ptr<Download> done = take(download.url);
        done->reply->deleteLater();
        const std::string path = finalPath.toStdString();
        for (const auto& [id, waiter] : done->waiters) {
            waiter.resolve(path);
        }
    }

    void fail(Download& download, const Refusal& refusal) {
        const auto self = shared_from_this();
        const std::unique_ptr<Download> failed = take(download.url);
        abandon(*failed);
        const std::exception_ptr error = cacheError(refusal.kind, QStringLiteral("download failed: ") + refusal.message);
        for (const auto& [id, waiter] : failed->waiters) {
            waiter.reject(error);
        }
    }

    std::unique_ptr<Download> take(const QString& url) {
        const auto found = downloads_.find(url);
        std::unique_ptr<Download> download = std::move(found->second);
        downloads_.erase(found);
        sendAheadWork();
        return download;
    }

    /// Stops the request and deletes the temporary file.
    void abandon(Download& download) {
        if (download.reply != nullptr) {  // null for work ahead that was never sent
            QObject::disconnect(download.reply, nullptr, &context_, nullptr);
            if (download.reply->isRunning()) {
                download.reply->abort();
            }
            download.reply->deleteLater();
        }
        download.deadline.stop();
        download.part.remove();
    }

    /// Reads the folder now unless that is done.
    void ensureIndexed() {
        if (!indexed_) {
            adoptIndex(readFolder(directory_));
        }
    }

    /// Takes over what a reading of the folder found, unless the folder was read before.
    void adoptIndex(const std::vector<Entry>& entries) {
        if (indexed_) {
            return;
        }
        indexed_ = true;
        for (const Entry& entry : entries) {
            markUsed(entry.name, entry.size);
        }
        // The reading may have passed these files before they were used or written.
        for (const Entry& entry : std::exchange(usedBeforeRead_, {})) {
            markUsed(entry.name, entry.size);
        }
        evict({});
    }

    /// Puts the file last in the order of use; before the folder is read, once it is.
    void use(const QString& name, qint64 size) {
        if (indexed_) {
            markUsed(name, size);
        } else {
            usedBeforeRead_.push_back(Entry{name, size});
        }
    }

    void markUsed(const QString& name, qint64 size) {
        forget(name);
        byName_[name] = recency_.insert(recency_.end(), Entry{name, size});
        totalBytes_ += size;
    }

    void forget(const QString& name) {
        const auto found = byName_.find(name);
        if (found == byName_.end()) {
            return;
        }
        totalBytes_ -= found->second->size;
        recency_.erase(found->second);
        byName_.erase(found);
    }

    /// Deletes the least recently used files until the total fits, sparing `keep` and the pinned
    /// ones; while pins hold more than the bound, the folder stays above it.
    void evict(const QString& keep) {
        auto next = recency_.begin();
        while (totalBytes_ > maxBytes_ && next != recency_.end()) {
            if (next->name == keep || pins_.contains(next->name)) {
                ++next;
                continue;
            }
            QFile::remove(pathOf(next->name));
            totalBytes_ -= next->size;
            byName_.erase(next->name);
            next = recency_.erase(next);
        }
    }

    QObject context_;
    QNetworkAccessManager pictures_;
    /// Videos and sound clips: never queued behind pictures.
    QNetworkAccessManager playback_;
    std::map<QString, std::unique_ptr<Download>> downloads_;
    std::uint64_t nextWaiter_ = 1;
    std::uint64_t nextOrder_ = 0;
    /// Files known to be whole media of their kind.
    std::set<QString> checked_;

    bool indexed_ = false;
    bool reading_ = false;
    std::vector<Entry> usedBeforeRead_;
    std::list<Entry> recency_;
    std::map<QString, std::list<Entry>::iterator> byName_;
    qint64 totalBytes_ = 0;
    /// File names kept from eviction, with how many pins hold each.
    std::map<QString, int> pins_;
};

QtFileCache::QtFileCache(QString directory, qint64 maxBytes, MediaTimeouts timeouts)
    : impl_(std::make_shared<Impl>(std::move(directory), maxBytes, timeouts)) {}

QtFileCache::~QtFileCache() = default;

std::optional<std::string> QtFileCache::cachedFile(const std::string& url, MediaKind kind) {
    if (const auto path = impl_->lookup(QString::fromStdString(url), kind)) {
        return path->toStdString();
    }
    return std::nullopt;
}

FromCallback<std::string> QtFileCache::getFile(std::string url, MediaKind kind) {
    return request(std::move(url), kind, false);
}

FromCallback<std::string> QtFileCache::fetchAhead(std::string url, MediaKind kind) {
    return request(std::move(url), kind, true);
}

void QtFileCache::pin(const std::string& url) { impl_->pin(QString::fromStdString(url)); }

void QtFileCache::unpin(const std::string& url) { impl_->unpin(QString::fromStdString(url)); }

FromCallback<std::string> QtFileCache::request(std::string url, MediaKind kind, bool ahead) {
    return FromCallback<std::string>(
        [weak = std::weak_ptr<Impl>(impl_), url = QString::fromStdString(url), kind, ahead](
            Completion<std::string> done) -> FromCallback<std::string>::Canceller {
            const auto impl = weak.lock();
            if (!impl) {
                done.reject(cacheError(Kind::storage, QStringLiteral("the file cache is closed")));
                return {};
            }
            if (!isNetworkUrl(QUrl(url))) {
                done.reject(cacheError(Kind::download, QStringLiteral("not a network URL")));
                return {};
            }
            if (const auto path = impl->lookup(url, kind)) {
                done.resolve(path->toStdString());
                return {};
            }
            Impl::Download* download = nullptr;
            try {
                download = &impl->downloadOf(url, kind, ahead);
            } catch (...) {
                done.reject(std::current_exception());
                return {};
            }
            const std::uint64_t id = impl->addWaiter(*download, done);
            return [weak, url, id] {
                if (const auto owner = weak.lock()) {
                    owner->dropWaiter(url, id);
                }
            };
        });
}

void QtFileCache::prefetch(std::string url, MediaKind kind) {
    const QString target = QString::fromStdString(url);
    if (!isNetworkUrl(QUrl(target)) || impl_->lookup(target, kind)) {
        return;
    }
    try {
        impl_->downloadOf(target, kind).background = true;
    } catch (const FileCacheError&) {
        // Nobody waits for a background download: the cache just stays without the file.
    }
}

QString QtFileCache::directory() const { return impl_->directory_; }

qint64 QtFileCache::maxBytes() const { return impl_->maxBytes_; }

qint64 QtFileCache::maxFileBytes(MediaKind kind) const { return impl_->maxFileBytes(kind); }

bool QtFileCache::discard(const std::string& url) {
    const QString target = QString::fromStdString(url);
    return isNetworkUrl(QUrl(target)) && impl_->discard(target);
}

qint64 QtFileCache::totalBytes() const { return impl_->totalBytes(); }

bool QtFileCache::folderRead() const { return impl_->indexed(); }

QString QtFileCache::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/kinora-media");
}

QString QtFileCache::fileNameFor(const QString& url) {
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest) + extensionOf(QUrl(url));
}

std::shared_ptr<QtFileCache> sharedFileCache() {
    static std::weak_ptr<QtFileCache> shared;
    if (auto existing = shared.lock()) {
        return existing;
    }
    auto created = std::make_shared<QtFileCache>();
    shared = created;
    return created;
}

}  // namespace kinora::qt
