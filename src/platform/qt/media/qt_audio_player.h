#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "ports/audio_player.h"
#include "ports/file_cache.h"

namespace kinora::qt {

/// The audio player port on Qt Multimedia (QMediaPlayer with a QAudioOutput).
///
/// "asset:///audio/x.mp3" plays the module's resource ":/audio/x.mp3"; a network URL is fetched
/// through the shared file cache first, so a clip that comes back is not downloaded again.
/// A play asked for before the source has loaded starts once it has. A length that the media
/// learns only after loading (some streams tell it late) and the end of playing go to the listener. On a machine without an
/// audio output device the player has no output: it loads (and reports completion) and plays
/// silently.
///
/// Qt 6.4 has no audio role, audio focus or ducking settings on the desktop platforms, so a clip
/// mixes with other applications' sound as the system mixer decides.
class QtAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT

public:
    /// How long loading may take before it fails.
    static constexpr std::chrono::milliseconds kLoadTimeout{30'000};

    explicit QtAudioPlayer(std::shared_ptr<FileCache> cache);
    ~QtAudioPlayer() override;

    FromCallback<std::optional<std::chrono::milliseconds>> load(std::string uri) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(std::chrono::milliseconds position) override;
    bool isPlaying() const override { return wantPlaying_; }
    void release() override;
    void setListener(AudioClipListener listener) override { listener_ = std::move(listener); }

    /// The URL that the media player opens for an "asset:///" URI; other URIs are kept as they are.
    static QUrl mediaUrlFor(const std::string& uri);
    /// Whether this player has an audio output (false on a machine without an output device).
    bool hasOutput() const;

private:
    using Loaded = Completion<std::optional<std::chrono::milliseconds>>;

    void open(const QUrl& url);
    void onStatusChanged(QMediaPlayer::MediaStatus status);
    void settle(const QString& error);
    void onDurationChanged(qint64 duration);

    std::shared_ptr<FileCache> cache_;
    /// Deleted later, never from inside one of its own signals.
    QMediaPlayer* player_ = nullptr;
    std::vector<Loaded> loading_;
    AudioClipListener listener_;
    TaskHandle download_;
    bool loaded_ = false;
    bool wantPlaying_ = false;
    int loadTimer_ = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
};

/// Makes QtAudioPlayers that fetch network clips through `cache`.
class QtAudioPlayers final : public AudioPlayerFactory {
public:
    explicit QtAudioPlayers(std::shared_ptr<FileCache> cache) : cache_(std::move(cache)) {}
    std::shared_ptr<AudioPlayer> create() override { return std::make_shared<QtAudioPlayer>(cache_); }

private:
    std::shared_ptr<FileCache> cache_;
};

}  // namespace kinora::qt
