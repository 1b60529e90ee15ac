#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ports/file_cache.h"
#include "ports/video_player.h"

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

namespace kinora::qt {

/// The video player port on Qt Multimedia (QMediaPlayer with an audio output).
///
/// Frames go to every attached video sink, so several VideoOutputs can show one player.
/// Looping restarts the source at its end. Without background playback the player pauses while
/// the application is hidden or suspended and resumes when it is active again. Mixing with other
/// audio is what Qt Multimedia does on its own (it takes no exclusive audio focus), so that
/// option needs nothing here.
class QtVideoPlayer final : public QObject, public VideoPlayer {
    Q_OBJECT

public:
    /// How long opening may take before `initialize` fails.
    static constexpr std::chrono::milliseconds kOpenTimeout{30'000};

    QtVideoPlayer(std::string path, VideoPlayerOptions options);
    ~QtVideoPlayer() override;

    const std::string& source() const override { return source_; }
    const VideoPlayerOptions& options() const { return options_; }
    /// What the media player opens: the file URL of the path (nothing for an empty path).
    QUrl mediaUrl() const;

    FromCallback<void> initialize() override;
    const VideoPlayerValue& value() const override { return value_; }
    void setLooping(bool looping) override;
    void setVolume(double volume) override;
    void play() override;
    void pause() override;
    void seekTo(std::chrono::milliseconds position) override;
    void dispose() override;
    VideoPlayerListeners::Id addListener(std::function<void()> onChange) override;
    void removeListener(VideoPlayerListeners::Id id) override;

    /// Shows this player's frames in `sink` (a VideoOutput's `videoSink`) too, starting with the
    /// current frame.
    void attachSink(QVideoSink* sink);
    void detachSink(QVideoSink* sink);

private:
    void open();
    void onStatusChanged(QMediaPlayer::MediaStatus status);
    void onFrame(const QVideoFrame& frame);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void restartLoop();
    /// Replaces the value; listeners hear of it when it differs.
    void update(VideoPlayerValue next);
    /// Ends the waiting of `initialize` (with an error when `error` is not empty). Nothing of this
    /// object is touched after the waiting tasks resume.
    void settleOpening(const QString& error);

    std::string source_;
    VideoPlayerOptions options_;
    /// Owns the audio output and the frame sink (deleted later, so that it is never deleted
    /// from inside one of its own signals).
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* frames_ = nullptr;
    std::vector<QPointer<QVideoSink>> sinks_;
    VideoPlayerValue value_;
    VideoPlayerListeners listeners_;
    std::vector<Completion<void>> opening_;
    QTimer openTimer_;
    bool openStarted_ = false;
    bool pausedInBackground_ = false;
};

/// Makes QtVideoPlayers.
class QtVideoPlayerFactory final : public VideoPlayerFactory {
public:
    std::shared_ptr<VideoPlayer> filePlayer(const std::string& path,
                                            const VideoPlayerOptions& options) override;
};

}  // namespace kinora::qt
