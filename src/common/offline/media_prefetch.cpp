/*
 * Flattens the groups into distinct media, each knowing its groups, and counts per group what is
 * still missing. The constructor pins the media and settles those already cached. start posts the
 * first pump, which keeps up to kParallel fetches running; each one that ends settles its item and
 * pumps again.
 */
#include "common/offline/media_prefetch.h"

#include <algorithm>
#include <utility>

namespace kinora {

namespace {
// Groups are equal only with the same media in the same order; the first of equals keeps its
// place.
std::vector<PrefetchGroup> distinct(std::vector<PrefetchGroup> groups) {
    std::vector<PrefetchGroup> kept;
    for (PrefetchGroup& group : groups) {
        if (std::ranges::find(kept, group) == kept.end()) {
            kept.push_back(std::move(group));
        }
    }
    return kept;
}
}  // namespace

MediaPrefetch::MediaPrefetch(std::shared_ptr<FileCache> cache, std::vector<PrefetchGroup> all)
    : cache_(std::move(cache)) {
    const std::vector<PrefetchGroup> groups = distinct(std::move(all));
    missing_.assign(groups.size(), 0);
    failed_.assign(groups.size(), false);
    progress_.total = static_cast<int>(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const PrefetchMedium& medium : groups[group]) {
            if (medium.url.empty()) {
                continue;
            }
            auto known = std::ranges::find(items_, medium.url, [](const Item& item) { return item.medium.url; });
            if (known == items_.end()) {
                cache_->pin(medium.url);
                items_.emplace_back().medium = medium;
                // emplace_back may move the vector's storage, so the iterator is taken anew.
                known = items_.end() - 1;
            }
            // A medium listed twice in one group counts once, because settle lowers missing_ once
            // per group.
            if (std::ranges::find(known->groups, group) == known->groups.end()) {
                known->groups.push_back(group);
                ++missing_[group];
            }
        }
    }
    for (std::size_t item = 0; item < items_.size(); ++item) {
        bool cached = false;
        // A lookup that throws counts as not cached, so pump fetches the medium later.
        try {
            cached = cache_->cachedFile(items_[item].medium.url, items_[item].medium.kind).has_value();
        } catch (...) {
        }
        if (cached) {
            settle(item, true);
        }
    }
    // Groups without a usable URL never pass through settle, so ready is counted afresh: missing_
    // of 0, 2, 0 gives 2.
    progress_.ready = static_cast<int>(std::ranges::count(missing_, 0));
}

MediaPrefetch::~MediaPrefetch() {
    // Keeps a pump that is still waiting in the loop from running on the destroyed object.
    if (loop_ != nullptr) {
        loop_->cancel(starting_);
    }
    for (Item& item : items_) {
        item.fetch.cancel();
        cache_->unpin(item.medium.url);
    }
}

void MediaPrefetch::start(EventLoop& loop, OnProgress onProgress) {
    loop_ = &loop;
    onProgress_ = std::move(onProgress);
    // A request may fail at once, inside the call: the first news comes as an event of its own.
    starting_ = loop.post([this] { pump(); });
}

void MediaPrefetch::pump() {
    // A fetch that ends inside kinora::start calls back into here; the outer loop then takes the
    // next item, without recursion.
    if (pumping_) {
        return;
    }
    pumping_ = true;
    while (running_ < kParallel && next_ < items_.size()) {
        const std::size_t index = next_++;
        Item& item = items_[index];
        if (item.settled) {
            continue;
        }
        // Counted before the call, since a callback inside it already lowers running_.
        ++running_;
        TaskHandle fetch = kinora::start(
            awaitCallback(cache_->fetchAhead(item.medium.url, item.medium.kind)),
            [this, index](const std::string&) {
                --running_;
                settle(index, true);
                pump();
            },
            [this, index](std::exception_ptr) {
                --running_;
                settle(index, false);
                pump();
            });
        // Kept only while it runs; one that ended inside the call has settled already.
        if (!item.settled) {
            item.fetch = std::move(fetch);
        }
    }
    pumping_ = false;
}

void MediaPrefetch::settle(std::size_t index, bool cached) {
    Item& item = items_[index];
    if (item.settled) {
        return;
    }
    item.settled = true;
    item.fetch.cancel();
    for (const std::size_t group : item.groups) {
        if (cached) {
            // A failed medium does not lower missing_: with one of two media failed the count
            // stays at 1 or more.
            if (--missing_[group] == 0 && !failed_[group]) {
                ++progress_.ready;
            }
        } else if (!failed_[group]) {
            failed_[group] = true;
            ++progress_.failed;
        }
    }
    if (onProgress_) {
        onProgress_(progress_);
    }
}

}  // namespace kinora
