#pragma once

// The media file cache port: local copies of network media (exercise videos, images and clips), one
// cache shared by the whole module. The production adapter keeps the files in the platform's
// cache folder; tests use a fake.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "ports/not_implemented_error.h"

namespace kinora {

/// What a cached file must be: a download is kept only when it is one of these.
enum class MediaKind { video, picture, sound };

/// A request that did not give a usable file.
class FileCacheError : public std::runtime_error {
public:
    enum class Kind {
        /// The network did not deliver the file: no answer, a status outside 200 to 299, a body
        /// cut short or empty, one that is not the media asked for, one too slow to arrive, or a
        /// URL that is not a network URL.
        download,
        /// The file arrived (or would have) but cannot be kept: the cache folder cannot be
        /// written, or the file is larger than a file of its kind may be.
        storage,
    };

    FileCacheError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

/// Local copies of network files, looked up by URL.
///
/// A file is handed out only when its download has completed and it is the kind of media asked
/// for; a failed download leaves nothing behind. Every operation runs on the one event loop, and
/// results arrive as its events.
class FileCache {
public:
    virtual ~FileCache() = default;

    /// The local path of the complete copy of `url`, when the cache holds one. Never downloads;
    /// a hit counts as a use for the order in which old files are evicted.
    virtual std::optional<std::string> cachedFile(const std::string& url, MediaKind kind) = 0;

    /// The local path of the copy of `url`, downloading it first when the cache has none.
    /// Concurrent requests for one URL share one download. Fails with FileCacheError. Dropping
    /// the awaiting task gives the request up; the download stops when nobody else wants it.
    virtual FromCallback<std::string> getFile(std::string url, MediaKind kind) = 0;

    /// Starts downloading `url` into the cache unless it is there or on its way. Nobody waits for
    /// the outcome: a failure just leaves the cache without the file.
    virtual void prefetch(std::string url, MediaKind kind) = 0;

    /// As `getFile`, for media wanted ahead of their use: the download queues behind every other
    /// request, so it never slows down what is on screen.
    virtual FromCallback<std::string> fetchAhead(std::string url, MediaKind kind) = 0;

    /// Keeps the copy of `url`, held now or arriving later, from eviction until as many `unpin`
    /// calls have come: the media of the session being prepared or played.
    virtual void pin(const std::string& url) = 0;
    virtual void unpin(const std::string& url) = 0;

    /// Deletes the copy of `url` (one that would not play), so that the next request downloads
    /// it again. True when there was a copy.
    virtual bool discard(const std::string& url) = 0;
};

/// The module's one file cache, installed at start-up.
inline const Provider<std::shared_ptr<FileCache>> fileCacheProvider{
    [](Ref&) -> std::shared_ptr<FileCache> { throw NotImplementedError("fileCacheProvider"); },
    Lifetime::keepAlive, "fileCache"};

}  // namespace kinora
