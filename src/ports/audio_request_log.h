#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/async/event_loop.h"
#include "ports/audio_player.h"

namespace kinora {

/// Where audio requests are written: one line per request, or nowhere while empty.
using AudioRequestSink = std::function<void(const std::string& line)>;

/// Players that hand every request on to the players of `inner` and write it to `sink` first:
/// "audio 12.345 #3 play https://…/name.mp3" — the loop's time in seconds since the factory was
/// made, the player's number, the request and the player's source. The sink is read at each
/// request, so logging can be switched on and off while players live. Make it with make_shared:
/// its players keep it.
class AudioRequestLog final : public AudioPlayerFactory, public std::enable_shared_from_this<AudioRequestLog> {
public:
    AudioRequestLog(std::shared_ptr<AudioPlayerFactory> inner, EventLoop& loop,
                    std::shared_ptr<const AudioRequestSink> sink);

    std::shared_ptr<AudioPlayer> create() override;

    /// Writes "audio <seconds> #<player> <request>[ <source>]" when the sink is set.
    void write(int player, const std::string& request, const std::string& source) const;

private:
    std::shared_ptr<AudioPlayerFactory> inner_;
    EventLoop& loop_;
    TimePoint origin_;
    std::shared_ptr<const AudioRequestSink> sink_;
    int created_ = 0;
};

}  // namespace kinora
