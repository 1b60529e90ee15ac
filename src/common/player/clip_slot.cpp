/*
 * Plays one network clip at a time, on a player made by the factory that attach stores. While
 * loading_ is active, play and pause only set startWhenLoaded_, which the end of the load reads;
 * afterwards they act on the player itself. Stopping and releasing both cancel the load first, so
 * its callback cannot start the clip afterwards.
 */
#include "common/player/clip_slot.h"

#include <algorithm>
#include <utility>

namespace kinora {

namespace {
// Takes both arguments by value so that the coroutine frame keeps them alive while the load runs.
Task<ClipSlot::Length> loadClip(std::shared_ptr<AudioPlayer> player, std::string url) {
    co_return co_await player->load(std::move(url));
}
}  // namespace

void ClipSlot::attach(std::shared_ptr<AudioPlayerFactory> factory, EventLoop& loop) {
    release();
    factory_ = std::move(factory);
    loop_ = &loop;
    player_ = factory_->create();
}

void ClipSlot::renew() {
    // Before attach there is no factory, so there is nothing to renew.
    if (!factory_) {
        return;
    }
    release();
    player_ = factory_->create();
}

void ClipSlot::playFresh(std::string url, UntilEnd untilEnd) {
    if (!factory_) {
        return;
    }
    renew();
    startWhenLoaded_ = true;
    loading_ = start(
        loadClip(player_, std::move(url)),
        [this, untilEnd = std::move(untilEnd)](Length length) {
            loading_.cancel();
            if (!startWhenLoaded_) {
                return;
            }
            player_->play();
            if (untilEnd) {
                tellUntilEnd(length, untilEnd);
            }
        },
        [this](std::exception_ptr) { loading_.cancel(); });
}

// Some media tell their length only while they play: then whichever the player tells first, the
// length or the end, says how long the clip has left.
void ClipSlot::tellUntilEnd(Length length, UntilEnd untilEnd) {
    if (length) {
        untilEnd(*length);
        return;
    }
    // Both callbacks share this one function; whichever comes first swaps it for null, and the
    // other then finds nothing to call.
    const auto once = std::make_shared<UntilEnd>(std::move(untilEnd));
    const auto tell = [this, once](Duration left) {
        stopListening();
        if (const UntilEnd told = std::exchange(*once, nullptr)) {
            told(left);
        }
    };
    const TimePoint started = loop_->now();
    player_->setListener({.onLength =
                              [this, tell, started](std::chrono::milliseconds full) {
                                  // A 10 s clip whose length arrives 3 s after the start has 7 s
                                  // left; the max keeps the rest from going negative.
                                  tell(std::max(Duration::zero(), full - (loop_->now() - started)));
                              },
                          .onEnded = [tell] { tell(Duration::zero()); }});
}

void ClipSlot::stopListening() {
    if (player_) {
        player_->setListener({});
    }
}

void ClipSlot::stop() {
    loading_.cancel();
    startWhenLoaded_ = false;
    if (player_) {
        // The player itself stays in the slot, where a later play still reaches it; renew is what
        // drops the clip.
        stopListening();
        player_->stop();
    }
}

void ClipSlot::play() {
    if (loading_.active()) {
        startWhenLoaded_ = true;
    } else if (player_) {
        player_->play();
    }
}

void ClipSlot::pause() {
    if (loading_.active()) {
        startWhenLoaded_ = false;
    } else if (player_) {
        player_->pause();
    }
}

bool ClipSlot::isPlaying() const {
    return loading_.active() ? startWhenLoaded_ : (player_ && player_->isPlaying());
}

void ClipSlot::release() {
    loading_.cancel();
    startWhenLoaded_ = false;
    if (player_) {
        stopListening();
        player_->stop();
        // Emptying player_ here makes a second release do nothing.
        std::exchange(player_, nullptr)->release();
    }
}

}  // namespace kinora
