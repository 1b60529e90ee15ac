#include "common/player/clip_slot.h"

#include <utility>

namespace kinora {

namespace {
Task<ClipSlot::Length> loadClip(std::shared_ptr<AudioPlayer> player, std::string url) {
    co_return co_await player->load(std::move(url));
}
}  // namespace

void ClipSlot::attach(std::shared_ptr<AudioPlayerFactory> factory) {
    release();
    factory_ = std::move(factory);
    player_ = factory_->create();
}

void ClipSlot::playFresh(std::string url, std::function<void(Length)> onStarted) {
    if (!factory_) {
        return;
    }
    release();
    player_ = factory_->create();
    startWhenLoaded_ = true;
    loading_ = start(
        loadClip(player_, std::move(url)),
        [this, onStarted = std::move(onStarted)](Length length) {
            loading_.cancel();
            if (!startWhenLoaded_) {
                return;
            }
            player_->play();
            if (onStarted) {
                onStarted(length);
            }
        },
        [this](std::exception_ptr) { loading_.cancel(); });
}

void ClipSlot::stop() {
    loading_.cancel();
    startWhenLoaded_ = false;
    if (player_) {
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
        player_->stop();
        std::exchange(player_, nullptr)->release();
    }
}

}  // namespace kinora
