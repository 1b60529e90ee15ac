#pragma once

// A store in virtual time for the players' tests: recording audio players and session, fake
// videos served from a cache that holds every URL.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/video/video_player_service.h"
#include "core/async/virtual_event_loop.h"
#include "core/fakes/fake_audio_player.h"
#include "core/fakes/fake_video.h"
#include "core/store/store.h"
#include "ports/audio_player.h"

namespace kinora::fakes {

struct PlayerHarness {
    explicit PlayerHarness(std::vector<Override> more = {})
        : store(loop, overrides(std::move(more))) {}

    std::vector<Override> overrides(std::vector<Override> more) {
        more.push_back(audioPlayerFactoryProvider.overrideWithValue(audio));
        more.push_back(audioSessionProvider.overrideWithValue(audioSession));
        more.push_back(videoServiceProvider.overrideWithValue(std::make_shared<CachedVideoPlayerService>(
            cache, videos, VideoPlayerOptions{})));
        return more;
    }

    /// "<seconds> <file>": the moments at which cues were asked for. A clip from the network counts
    /// when its loading is asked for (it plays when loaded), a sound of the module when it is asked
    /// to play.
    std::vector<std::string> cues() const {
        std::vector<std::string> result;
        for (const AudioCall& call : audio->calls) {
            const bool asset = call.source.starts_with("asset:");
            if ((asset && call.action == "play") || (!asset && call.action == "load")) {
                result.push_back(FakeAudioPlayers::seconds(call.at) + " " +
                                 call.source.substr(call.source.rfind('/') + 1));
            }
        }
        return result;
    }

    /// The video players' requests for `url` since the last call, e.g. {"pause", "play"}.
    std::vector<std::string> videoCalls(const std::string& url) {
        std::vector<std::string> result;
        for (const auto& player : videos->made) {
            if (player->source() == "/cache/" + url) {
                result.insert(result.end(), player->calls.begin(), player->calls.end());
                player->calls.clear();
            }
        }
        return result;
    }
    /// Every URL plays from the cache at once.
    void cacheVideo(const std::string& url) { cache->files[url] = "/cache/" + url; }

    VirtualEventLoop loop;
    std::shared_ptr<FakeAudioPlayers> audio = std::make_shared<FakeAudioPlayers>(loop);
    std::shared_ptr<FakeAudioSession> audioSession = std::make_shared<FakeAudioSession>();
    std::shared_ptr<FakeCache> cache = std::make_shared<FakeCache>(loop);
    std::shared_ptr<FakePlayers> videos = std::make_shared<FakePlayers>(loop);
    Store store;
};

}  // namespace kinora::fakes
