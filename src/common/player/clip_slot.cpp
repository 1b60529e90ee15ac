/*
 * Plays one clip at a time, with a new player for each playFresh. asked_ holds whether sound is
 * wanted while the clip loads, and done_ whether it has ended or failed. attach must come first;
 * without a factory playFresh and renew do nothing.
 */
#include "common/player/clip_slot.h"

#include <algorithm>
#include <utility>

namespace kinora {

namespace {
// Takes its arguments by value, so the coroutine itself keeps the player and the URL alive until
// the load ends.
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
    asked_ = true;
    loading_ = start(
        loadClip(player_, std::move(url)),
        [this, untilEnd = std::move(untilEnd)](Length length) {
            loading_.cancel();
            listen();
            // A pause during the load clears asked_, and the clip then stays loaded but silent.
            if (!asked_) {
                return;
            }
            playedAt_ = loop_->now();
            player_->play();
            if (length && untilEnd) {
                untilEnd(*length);
            } else {
                untilEnd_ = untilEnd;
            }
        },
        [this](std::exception_ptr) {
            loading_.cancel();
            asked_ = false;
            // After a failed load, play and pause leave the player alone.
            done_ = true;
        });
}

// Some media tell their length only while they play: then whichever the player tells first, the
// length or the end, says how long the clip has left.
void ClipSlot::listen() {
    player_->setListener({.onLength =
                              [this](std::chrono::milliseconds full) {
                                  // A full length of 5000 ms told 1200 ms after playedAt_ leaves
                                  // 3800 ms; a negative rest becomes zero.
                                  tellUntilEnd(std::max(Duration::zero(), full - (loop_->now() - playedAt_)));
                              },
                          .onEnded =
                              [this] {
                                  done_ = true;
                                  tellUntilEnd(Duration::zero());
                              }});
}

void ClipSlot::tellUntilEnd(Duration left) {
    // Emptied before the call, so it is told at most once and the callback may itself start or
    // stop a clip.
    if (const UntilEnd told = std::exchange(untilEnd_, nullptr)) {
        told(left);
    }
}

void ClipSlot::stop() {
    loading_.cancel();
    asked_ = false;
    untilEnd_ = nullptr;
    if (player_) {
        player_->stop();
    }
}

void ClipSlot::play() {
    asked_ = true;
    if (!loading_.active() && !done_ && player_) {
        player_->play();
    }
}

void ClipSlot::pause() {
    asked_ = false;
    if (!loading_.active() && !done_ && player_) {
        player_->pause();
    }
}

void ClipSlot::release() {
    loading_.cancel();
    asked_ = false;
    done_ = false;
    untilEnd_ = nullptr;
    if (player_) {
        // The listener goes first, so that stopping cannot be taken for the clip's end.
        player_->setListener({});
        player_->stop();
        std::exchange(player_, nullptr)->release();
    }
}

}  // namespace kinora
