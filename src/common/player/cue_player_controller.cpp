/*
 * Lets one sound be heard at a time: a cue, a name or a tips clip first stops everything, then
 * starts if the settings allow it. setUpPlayers has to run before them, since it makes the cue
 * players and attaches both clip slots. The module's sounds are found by uri and reused, while
 * names and tips go through a ClipSlot.
 */
#include "common/player/cue_player_controller.h"

#include <utility>

namespace kinora {

namespace {

std::vector<CueSound> makeSounds(AudioPlayerFactory& factory, std::vector<std::string> uris) {
    std::vector<CueSound> sounds;
    sounds.reserve(uris.size());
    for (std::string& uri : uris) {
        sounds.push_back({factory.create(), std::move(uri)});
    }
    return sounds;
}

void stopSounds(const std::vector<CueSound>& sounds) {
    for (const CueSound& sound : sounds) {
        stopPlayer(sound.player);
    }
}

void releaseSounds(std::vector<CueSound>& sounds) {
    for (CueSound& sound : sounds) {
        releasePlayer(sound.player);
    }
}

}  // namespace

Task<bool> CuePlayerController::setUpPlayers(CueSoundSet sounds) {
    // Registered before the loading is awaited, so discarding the controller midway still stops
    // and frees the players.
    ref().onDispose([this] {
        stopAll();
        releaseAll();
    });
    const auto factory = ref().read(audioPlayerFactoryProvider);
    opening_ = makeSounds(*factory, std::move(sounds.opening));
    name_.attach(factory, ref().loop());
    tips_.attach(factory, ref().loop());
    timing_ = makeSounds(*factory, std::move(sounds.timing));
    // The copy shares its players with opening_ and timing_, so loading through it loads theirs,
    // and it keeps them alive if the members are released meanwhile.
    std::vector<CueSound> loaded = opening_;
    loaded.insert(loaded.end(), timing_.begin(), timing_.end());
    co_return co_await setUpCueSounds(ref().read(audioSessionProvider), std::move(loaded));
}

void CuePlayerController::stopAll() {
    stopSounds(opening_);
    name_.stop();
    tips_.stop();
    stopSounds(timing_);
}

std::shared_ptr<AudioPlayer> CuePlayerController::soundPlayer(const std::string& uri) const {
    // A uri in both sets plays from the opening player.
    for (const auto* sounds : {&opening_, &timing_}) {
        for (const CueSound& sound : *sounds) {
            if (sound.uri == uri) {
                return sound.player;
            }
        }
    }
    return nullptr;
}

void CuePlayerController::playCue(const std::string& uri, bool rewind) {
    stopAll();
    const std::shared_ptr<AudioPlayer> player = soundPlayer(uri);
    // Everything has been stopped by now, so a cue that is switched off or unknown still silences
    // what was playing.
    if (!settings().timingCues || !player) {
        return;
    }
    if (rewind) {
        rewindAndPlay(*player);
    } else {
        player->play();
    }
}

bool CuePlayerController::playName(const std::string& url, ClipSlot::UntilEnd untilEnd) {
    stopAll();
    forgetFormTips();
    if (url.empty() || !settings().audioName) {
        // False also means that untilEnd was dropped, so the caller must not wait for it.
        return false;
    }
    name_.playFresh(url, std::move(untilEnd));
    return true;
}

void CuePlayerController::playExcerciseFormTips(const std::string& url) {
    stopAll();
    if (!url.empty() && settings().formTips) {
        tips_.playFresh(url);
    }
}

void CuePlayerController::forgetFormTips() { tips_.renew(); }

void CuePlayerController::releaseAll() {
    releaseSounds(opening_);
    name_.release();
    tips_.release();
    releaseSounds(timing_);
}

}  // namespace kinora
