#pragma once

#include <QQuickAsyncImageProvider>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/async/task.h"
#include "ports/file_cache.h"

class QQmlEngine;

namespace kinora::qt {

/// The id under which the provider is registered: QML loads a network picture through the file
/// cache with `"image://kinora-cache/" + encodeURIComponent(url)`, cut to a box with rounded
/// corners with `"image://kinora-cache/<PictureShape text>/" + encodeURIComponent(url)`.
inline constexpr const char* kCachedImageProviderId = "kinora-cache";

/// Network pictures through the shared file cache: the file is downloaded (or found) by the
/// cache on the UI thread and decoded on a worker thread, scaled to the requested size. Views
/// load a picture that the cache already holds straight from its file (see ImageSources).
class CachedImageProvider final : public QQuickAsyncImageProvider {
public:
    explicit CachedImageProvider(std::shared_ptr<FileCache> cache);
    ~CachedImageProvider() override;

    /// `id` is the percent-encoded network URL.
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    /// The file of `url` when the cache has it (UI thread).
    std::optional<QString> localCopy(const QString& url) const;

private:
    std::shared_ptr<FileCache> cache_;
    /// The cache requests in flight (UI thread only).
    std::map<std::uint64_t, TaskHandle> requests_;
    std::uint64_t nextRequest_ = 1;
};

/// Registers a CachedImageProvider for `cache` on `engine`, which takes ownership of it.
void installCachedImageProvider(QQmlEngine& engine, std::shared_ptr<FileCache> cache);

}  // namespace kinora::qt
