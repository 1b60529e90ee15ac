#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/async/event_loop.h"
#include "core/async/task.h"
#include "ports/file_cache.h"

namespace kinora {

/// One medium a player will need.
struct PrefetchMedium {
    std::string url;
    MediaKind kind = MediaKind::video;

    bool operator==(const PrefetchMedium&) const = default;
};

/// The media of one step of a session (an exercise's video, clips and picture): the step is ready
/// offline once all of them are in the cache.
using PrefetchGroup = std::vector<PrefetchMedium>;

/// Fetches a session's media into the cache ahead of their use, in the order given, a few at a
/// time and behind every other request (`FileCache::fetchAhead`), and keeps them from eviction
/// (pinned) for its own life. Groups of the same media count once (an exercise played again), a
/// medium shared by several groups is fetched once, and empty URLs are skipped. Failed media are
/// not asked for again: the cache stays without them.
class MediaPrefetch {
public:
    /// How many downloads run at once.
    static constexpr int kParallel = 2;

    struct Progress {
        /// Groups whose media are all cached.
        int ready = 0;
        /// Groups that will not be ready: one of their media failed.
        int failed = 0;
        int total = 0;
        /// Nothing is left to try.
        bool finished() const { return ready + failed == total; }
    };
    using OnProgress = std::function<void(const Progress&)>;

    /// Pins every medium and counts the groups the cache already holds; fetching begins with
    /// `start`.
    MediaPrefetch(std::shared_ptr<FileCache> cache, std::vector<PrefetchGroup> groups);
    ~MediaPrefetch();
    MediaPrefetch(const MediaPrefetch&) = delete;
    MediaPrefetch& operator=(const MediaPrefetch&) = delete;

    const Progress& progress() const { return progress_; }

    /// Starts fetching as an event of `loop`; `onProgress` hears of every change from then on.
    void start(EventLoop& loop, OnProgress onProgress);

private:
    struct Item {
        PrefetchMedium medium;
        std::vector<std::size_t> groups;
        bool settled = false;
        TaskHandle fetch;
    };

    void pump();
    void settle(std::size_t item, bool cached);

    std::shared_ptr<FileCache> cache_;
    std::vector<Item> items_;
    /// Per group: media not yet cached, and whether one failed.
    std::vector<int> missing_;
    std::vector<bool> failed_;
    Progress progress_;
    OnProgress onProgress_;
    std::size_t next_ = 0;
    int running_ = 0;
    bool pumping_ = false;
    EventLoop* loop_ = nullptr;
    EventLoop::TimerId starting_ = 0;
};

}  // namespace kinora
