/*
 * Forwards countdown and video requests to their notifiers in the store, found by seconds or url.
 * A request whose target does not exist is dropped, so callers need not know what is currently
 * shown.
 */
#include "common/player/player_stage.h"

#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"

namespace kinora {

namespace {

template <class Operation>
void onCountdown(Store& store, int seconds, Operation operation) {
    // The length is the key: 5 reaches the countdown made for 5 seconds and leaves a 30-second one
    // alone.
    if (store.exists(timerControllerProvider(seconds))) {
        operation(store.notifier(timerControllerProvider(seconds)));
    }
}

template <class Operation>
void onVideo(Store& store, const std::string& url, Operation operation) {
    // The state is read only once the provider is known to exist. A video without data gets no
    // operation, and the request is not kept for later.
    if (store.exists(videoPlayerNotifierProvider(url)) &&
        store.read(videoPlayerNotifierProvider(url)).hasData()) {
        operation(store.notifier(videoPlayerNotifierProvider(url)));
    }
}

}  // namespace

void PlayerStage::resetCountdown(int seconds) {
    onCountdown(store_, seconds, [](TimerController& timer) { timer.reset(); });
}

void PlayerStage::startCountdown(int seconds) {
    onCountdown(store_, seconds, [](TimerController& timer) { timer.start(); });
}

void PlayerStage::pauseCountdown(int seconds) {
    onCountdown(store_, seconds, [](TimerController& timer) { timer.pause(); });
}

void PlayerStage::playVideo(const std::string& url) {
    onVideo(store_, url, [](VideoPlayerNotifier& video) { video.play(); });
}

void PlayerStage::pauseVideo(const std::string& url) {
    onVideo(store_, url, [](VideoPlayerNotifier& video) { video.pause(); });
}

void PlayerStage::resetVideo(const std::string& url) {
    onVideo(store_, url, [](VideoPlayerNotifier& video) { video.reset(); });
}

}  // namespace kinora
