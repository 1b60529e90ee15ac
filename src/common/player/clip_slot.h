#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/task.h"
#include "ports/audio_player.h"

namespace kinora {

/// The player of a network clip (an exercise's spoken name or tips). Every clip gets a fresh
/// player, so a clip of an earlier exercise can never resume in its place.
///
/// A clip plays once its loading has completed. A stop while it still loads drops the request:
/// the clip never starts late. A pause while it loads holds the start until a play.
class ClipSlot {
public:
    using Length = std::optional<std::chrono::milliseconds>;

    ClipSlot() = default;
    ClipSlot(const ClipSlot&) = delete;
    ClipSlot& operator=(const ClipSlot&) = delete;
    ~ClipSlot() { release(); }

    /// Makes the slot's first player with `factory`, which also makes every later one.
    void attach(std::shared_ptr<AudioPlayerFactory> factory);

    /// Replaces the player by a fresh one, loads `url` into it and plays it when loaded;
    /// `onStarted` then gets the clip's length. A failed load stays silent.
    void playFresh(std::string url, std::function<void(Length)> onStarted = {});
    /// Stops the clip, or drops its start when it is still loading.
    void stop();
    /// Resumes where it was paused (or lets a loading clip start when loaded).
    void play();
    /// Holds the position (or holds the start of a loading clip).
    void pause();
    /// Asked to play and not paused or stopped since, also while still loading.
    bool isPlaying() const;
    /// Stops and frees the player.
    void release();

private:
    std::shared_ptr<AudioPlayerFactory> factory_;
    std::shared_ptr<AudioPlayer> player_;
    TaskHandle loading_;
    bool startWhenLoaded_ = false;
};

}  // namespace kinora
