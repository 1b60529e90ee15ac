#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>

#include "ports/file_cache.h"

namespace kinora::qt {

/// The media file cache on disk, shared by network images and videos.
///
/// - Files live in one folder (by default the platform cache folder + "/kinora-media") and are
///   named by the SHA-256 of the URL in hex, followed by the URL's extension when it is a short
///   alphanumeric one ("….mp4"); no other part of the URL reaches the file system.
/// - A download is written to a temporary ".part" file and renamed to its final name only when
///   the whole body has arrived with a status of 200 to 299, so a partial or corrupt file is never
///   handed out; a failed download leaves nothing.
/// - The folder is bounded (200 MB by default): after each completed download the least recently
///   used files are deleted until the total fits. The order survives restarts through the files'
///   modification times, which each use refreshes. A file larger than the bound is not cached.
///   The folder is read on a worker thread when the first download starts, and eviction waits
///   for that reading; looking a file up never reads the folder.
/// - Concurrent requests for one URL share one download. A download that makes no progress for
///   30 s fails.
///
/// Runs on the thread that created it (the UI thread).
class QtFileCache final : public FileCache {
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30'000;

    explicit QtFileCache(QString directory = defaultDirectory(), qint64 maxBytes = kDefaultMaxBytes);
    ~QtFileCache() override;
    QtFileCache(const QtFileCache&) = delete;
    QtFileCache& operator=(const QtFileCache&) = delete;

    std::optional<std::string> cachedFile(const std::string& url) override;
    FromCallback<std::string> getFile(std::string url) override;
    void prefetch(std::string url) override;

    QString directory() const;
    qint64 maxBytes() const;
    /// Bytes held by complete files (reads the folder first if that is not done yet).
    qint64 totalBytes() const;
    /// Whether the folder's files have been read.
    bool folderRead() const;

    /// The platform cache folder + "/kinora-media".
    static QString defaultDirectory();
    /// The file name of `url`'s copy.
    static QString fileNameFor(const QString& url);

private:
    class Impl;
    std::shared_ptr<Impl> impl_;
};

/// The module's one file cache in the default folder: every caller gets the same instance for as
/// long as anyone holds it.
std::shared_ptr<QtFileCache> sharedFileCache();

}  // namespace kinora::qt
