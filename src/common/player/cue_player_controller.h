#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/player/audio_settings.h"
#include "common/player/clip_slot.h"
#include "common/player/cue_sounds.h"
#include "core/store/providers.h"
#include "ports/audio_player.h"

namespace kinora {

/// The module's own sounds that a player uses: those that open a session and those that mark
/// time. Its players are made, stopped and freed in this order: the opening sounds, the spoken
/// name, the form tips, the timing sounds.
struct CueSoundSet {
    std::vector<std::string> opening;
    std::vector<std::string> timing;
};

/// The half that the two players' audio controllers share: a fresh player for each spoken name
/// and each clip of form tips, one player per sound of the module, and the cues that play them as
/// the user's AudioSettings allow. Each cue reads the settings once, when called, and starts its
/// sound without waiting for it; a sound that cannot be loaded stays silent.
///
/// Its value is the completion of the set-up (audio session, then the sounds loaded one after
/// the other); nothing needs to observe it. When it is discarded every sound stops and the
/// players are freed.
class CuePlayerController : public AsyncNotifier<bool> {
public:
    /// Stops every player of the controller.
    virtual void stopAll();
    /// Speaks an exercise's form tips from `url` with a fresh player (nothing for "").
    void playExcerciseFormTips(const std::string& url);
    /// Drops the tips clip of the exercise before: until the next tips start, a resume plays
    /// nothing.
    void forgetFormTips();

protected:
    /// Makes the players of `sounds` and of the two clips, then sets up the audio session and
    /// loads the sounds.
    Task<bool> setUpPlayers(CueSoundSet sounds);
    /// The user's choices for this player, read at the call.
    virtual AudioSettings settings() = 0;
    /// Stops every sound, then plays the module's sound `uri` when timing cues are on; from its
    /// start when `rewind`.
    void playCue(const std::string& uri, bool rewind);
    /// Stops every sound and forgets the tips, then speaks an exercise's name from `url` with a
    /// fresh player when names are on; `untilEnd` as for ClipSlot::playFresh. Answers whether the
    /// name was asked to play.
    bool playName(const std::string& url, ClipSlot::UntilEnd untilEnd = {});
    ClipSlot& tips() { return tips_; }

private:
    std::shared_ptr<AudioPlayer> soundPlayer(const std::string& uri) const;
    void releaseAll();

    std::vector<CueSound> opening_;
    ClipSlot name_;
    ClipSlot tips_;
    std::vector<CueSound> timing_;
};

}  // namespace kinora
