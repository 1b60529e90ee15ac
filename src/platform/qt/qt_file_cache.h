#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ports/file_cache.h"

namespace kinora::qt {

/// How long a media download may take: `silence` without any progress, and `whole` plus one
/// second for every `bytesPerSecond` bytes received from sending it to its last byte (a server
/// that trickles a file holds a connection no longer than a slow network would).
struct MediaTimeouts {
    std::chrono::milliseconds silence{30'000};
    std::chrono::milliseconds whole{60'000};
    qint64 bytesPerSecond = 64 * 1024;
};

/// The media file cache on disk, shared by network images, videos and sound clips.
///
/// - Files live in one folder (by default the platform cache folder + "/kinora-media") and are
///   named by the SHA-256 of the URL in hex, followed by the URL's extension when it is a short
///   alphanumeric one ("….mp4"); no other part of the URL reaches the file system.
/// - A download is written to a temporary ".part" file and renamed to its final name only when
///   the whole body has arrived with a status of 200 to 299 and is whole media of the kind asked
///   for (utils/media_probe.h), so a partial, corrupt or foreign file is never handed out; a
///   failed download leaves nothing. A file from an earlier run is checked so at its first use.
/// - A file may be no larger than its kind allows (`maxFileBytes`) nor than the folder's bound;
///   a download stops as soon as its announced length or the bytes received pass that, and the
///   network reads at most `kReadAheadBytes` ahead of what has been written.
/// - The folder is bounded (200 MB by default): after each completed download the least recently
///   used files are deleted until the total fits, except pinned ones (a session's media). The
///   order survives restarts through the files' modification times, which each use refreshes.
///   The folder is read on a worker thread when the first download starts, and eviction waits
///   for that reading; looking a file up never reads the folder. ".part" files that no download
///   writes (a killed process's) are deleted on a worker thread when the cache opens.
/// - Concurrent requests for one URL share one download. Downloads end by the `MediaTimeouts`.
///   Pictures download over connections of their own, so pictures that trickle in never hold
///   back a video or a clip, and videos go before clips. Media fetched ahead wait in the cache
///   (in the order asked for) until connections can be spared (`kAheadConnections`); a request
///   for one of them from the screen sends it at once.
///
/// Runs on the thread that created it (the UI thread).
class QtFileCache final : public FileCache {
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;
    static constexpr qint64 kMaxVideoBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 16LL * 1024 * 1024;
    static constexpr qint64 kMaxSoundBytes = 16LL * 1024 * 1024;
    static constexpr qint64 kReadAheadBytes = 256LL * 1024;
    /// Connections per host of a network access (Qt's for HTTP/1.1).
    static constexpr int kConnections = 6;
    /// Downloads fetched ahead hold at most this many connections of a network access, and a
    /// new one starts only while `kSpareConnections` more stay free for what is on screen.
    static constexpr int kAheadConnections = 2;
    static constexpr int kSpareConnections = 2;

    explicit QtFileCache(QString directory = defaultDirectory(), qint64 maxBytes = kDefaultMaxBytes,
                         MediaTimeouts timeouts = {});
    ~QtFileCache() override;
    QtFileCache(const QtFileCache&) = delete;
    QtFileCache& operator=(const QtFileCache&) = delete;

    std::optional<std::string> cachedFile(const std::string& url, MediaKind kind) override;
    FromCallback<std::string> getFile(std::string url, MediaKind kind) override;
    void prefetch(std::string url, MediaKind kind) override;
    FromCallback<std::string> fetchAhead(std::string url, MediaKind kind) override;
    void pin(const std::string& url) override;
    void unpin(const std::string& url) override;
    bool discard(const std::string& url) override;

    QString directory() const;
    qint64 maxBytes() const;
    /// The largest file of `kind` that is kept: its kind's bound, or the folder's when smaller.
    qint64 maxFileBytes(MediaKind kind) const;
    /// Bytes held by complete files (reads the folder first if that is not done yet).
    qint64 totalBytes() const;
    /// Whether the folder's files have been read.
    bool folderRead() const;

    /// The platform cache folder + "/kinora-media".
    static QString defaultDirectory();
    /// The file name of `url`'s copy.
    static QString fileNameFor(const QString& url);

private:
    FromCallback<std::string> request(std::string url, MediaKind kind, bool ahead);

    class Impl;
    std::shared_ptr<Impl> impl_;
};

/// The module's one file cache in the default folder: every caller gets the same instance for as
/// long as anyone holds it.
std::shared_ptr<QtFileCache> sharedFileCache();

}  // namespace kinora::qt
