#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/async/event_loop.h"
#include "core/async/task.h"
#include "ports/audio_player.h"

namespace kinora {

/// The player of a network clip (an exercise's spoken name or tips). Every clip gets a fresh
/// player, so a clip of an earlier exercise can never resume in its place; `renew` drops the clip
/// before the next one is asked for.
///
/// A clip plays once its loading has completed. A stop while it still loads drops the request:
/// the clip never starts late. A pause while it loads holds the start until a play.
///
/// A clip that has played to its end stays asked to play, as it was, but is done: a pause or a
/// play after its end no longer reaches the player, so a pause and a resume never speak it again
/// (a platform player would start it over).
class ClipSlot {
public:
    using Length = std::optional<std::chrono::milliseconds>;
    /// Gets how long a started clip has left to play.
    using UntilEnd = std::function<void(Duration)>;

    ClipSlot() = default;
    ClipSlot(const ClipSlot&) = delete;
    ClipSlot& operator=(const ClipSlot&) = delete;
    ~ClipSlot() { release(); }

    /// Makes the slot's first player with `factory`, which also makes every later one; `loop`
    /// measures how far a clip has played.
    void attach(std::shared_ptr<AudioPlayerFactory> factory, EventLoop& loop);

    /// Replaces the player by a fresh one, loads `url` into it and plays it when loaded. `untilEnd`
    /// then gets the clip's length, or, when the loading reported none, the rest of it as soon as
    /// the player tells the length, or zero when the clip ends first; once. A failed load, or a
    /// stop or release before then, tells nothing.
    void playFresh(std::string url, UntilEnd untilEnd = {});
    /// Stops the clip, or drops its start when it is still loading.
    void stop();
    /// Resumes where it was paused (or lets a loading clip start when loaded).
    void play();
    /// Holds the position (or holds the start of a loading clip).
    void pause();
    /// Asked to play and not paused or stopped since, also while still loading and after the clip
    /// has played to its end.
    bool isPlaying() const { return asked_; }
    /// Stops and frees the player and puts a fresh one, without a clip, in its place.
    void renew();
    /// Stops and frees the player.
    void release();

private:
    void listen();
    void tellUntilEnd(Duration left);

    std::shared_ptr<AudioPlayerFactory> factory_;
    EventLoop* loop_ = nullptr;
    std::shared_ptr<AudioPlayer> player_;
    TaskHandle loading_;
    /// Waits for the rest of a clip whose loading told no length.
    UntilEnd untilEnd_;
    /// Asked to play and not paused or stopped since; a clip still loading starts when loaded.
    bool asked_ = false;
    /// When the clip was asked to play once loaded.
    TimePoint playedAt_{};
    /// The clip has played to its end, or could not be loaded: nothing of it is left to play.
    bool done_ = false;
};

}  // namespace kinora
