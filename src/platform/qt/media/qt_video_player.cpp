/*
 * Plays one local video file on a QMediaPlayer and keeps what is known about it in value_, which
 * the methods here replace through update() so that listeners hear of real changes only. The first
 * initialize() or play() opens the file; settleOpening() records a failure and answers the tasks
 * waiting in opening_. Frames arrive at a sink of the player's own and are passed on to the
 * attached ones. After dispose() player_ is null, which the methods check on entry and again after
 * update(), as a listener may have disposed of the player meanwhile.
 */
#include "platform/qt/media/qt_video_player.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaMetaData>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/qt/media/freed_memory.h"

namespace kinora::qt {

QtVideoPlayer::QtVideoPlayer(std::string path, VideoPlayerOptions options)
    : source_(std::move(path)), options_(options) {
    // Without a parent, since dispose() defers its deletion. The audio output and the sink are its
    // children and go with it.
    player_ = new QMediaPlayer;
    audio_ = new QAudioOutput(player_);
    frames_ = new QVideoSink(player_);
    player_->setAudioOutput(audio_);
    player_->setVideoSink(frames_);

    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtVideoPlayer::onStatusChanged);
    // Errors during playback come here too: no task waits then, but the description is still
    // recorded in value_.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        settleOpening(text.isEmpty() ? QStringLiteral("the video cannot be played") : text);
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        VideoPlayerValue next = value_;
        next.position = std::chrono::milliseconds{position};
        update(std::move(next));
    });
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        VideoPlayerValue next = value_;
        next.duration = std::chrono::milliseconds{duration};
        update(std::move(next));
    });
    connect(frames_, &QVideoSink::videoFrameChanged, this, &QtVideoPlayer::onFrame);

    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenTimeout);
    connect(&openTimer_, &QTimer::timeout, this, [this] {
        if (!value_.isInitialized) {
            // Dropping the source ends the player's work on a file that has already been given up.
            if (player_ != nullptr) {
                player_->setSource({});
            }
            settleOpening(QStringLiteral("the video took too long to open"));
        }
    });

    // The state signal belongs to QGuiApplication; in a program with a plain QCoreApplication, or
    // none, the cast gives null and nothing is connected.
    if (!options_.allowBackgroundPlayback && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &QtVideoPlayer::onApplicationStateChanged);
    }
}

QtVideoPlayer::~QtVideoPlayer() { dispose(); }

QUrl QtVideoPlayer::mediaUrl() const {
    // The source is taken as a file path whatever it looks like. An empty one gives an empty URL,
    // which open() reports as "no video source".
    const QString text = QString::fromStdString(source_);
    if (text.isEmpty()) {
        return {};
    }
    return QUrl::fromLocalFile(text);
}

FromCallback<void> QtVideoPlayer::initialize() {
    // The guarded pointer covers a player that is gone by the time this runs. Calls made after the
    // opening has ended are answered from value_, without opening again.
    return FromCallback<void>([self = QPointer<QtVideoPlayer>(this)](Completion<void> done) {
        if (self == nullptr || self->player_ == nullptr) {
            done.reject(std::make_exception_ptr(VideoPlayerError("the video player was released")));
        } else if (self->value_.isInitialized) {
            done.resolve();
        } else if (self->value_.hasError()) {
            done.reject(std::make_exception_ptr(VideoPlayerError(self->value_.errorDescription)));
        } else {
            // Queued before opening, because open() can fail at once and settleOpening() answers
            // only the tasks already in the list.
            self->opening_.push_back(done);
            self->open();
        }
        // Nothing to cancel: the opening is shared with other waiting tasks and with play().
        return FromCallback<void>::Canceller{};
    });
}

void QtVideoPlayer::open() {
    if (openStarted_) {
        return;
    }
    // Never reset, so a file is opened once per player; after a failure initialize() keeps
    // rejecting with the recorded error.
    openStarted_ = true;
    const QUrl url = mediaUrl();
    if (!url.isValid() || url.isEmpty()) {
        settleOpening(QStringLiteral("no video source"));
        return;
    }
    openTimer_.start();
    player_->setSource(url);
}

void QtVideoPlayer::onStatusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
            // These states can follow one another for one file, and only the first completes the
            // opening. The error check keeps an opening that has already failed, by timeout for
            // instance, from succeeding late.
            if (!value_.isInitialized && !value_.hasError() && openStarted_) {
                if (!player_->hasVideo()) {
                    settleOpening(QStringLiteral("the source has no video"));
                    return;
                }
                VideoPlayerValue next = value_;
                next.isInitialized = true;
                next.duration = std::chrono::milliseconds{player_->duration()};
                const QSize size = player_->metaData().value(QMediaMetaData::Resolution).toSize();
                // A width other than 0 means that a frame has already given the real size, which
                // is preferred to the metadata.
                if (size.isValid() && next.width == 0) {
                    next.width = size.width();
                    next.height = size.height();
                }
                // The value comes first, so that a task resumed by settleOpening() already finds
                // isInitialized set.
                update(std::move(next));
                settleOpening({});
            }
            return;
        case QMediaPlayer::InvalidMedia:
            settleOpening(player_->errorString().isEmpty() ? QStringLiteral("the video cannot be played")
                                                           : player_->errorString());
            return;
        case QMediaPlayer::EndOfMedia:
            if (value_.isLooping && value_.isPlaying) {
                // Restarting from inside the end notification is lost in the backend; a moment
                // later it takes.
                QTimer::singleShot(0, this, &QtVideoPlayer::restartLoop);
            } else {
                VideoPlayerValue next = value_;
                next.isPlaying = false;
                update(std::move(next));
            }
            return;
        default:
            return;
    }
}

void QtVideoPlayer::restartLoop() {
    // Checked again because the video may have been paused, taken out of looping or disposed of
    // since the restart was queued.
    if (player_ != nullptr && value_.isLooping && value_.isPlaying) {
        player_->setPosition(0);
        player_->play();
    }
}

void QtVideoPlayer::onFrame(const QVideoFrame& frame) {
    for (const QPointer<QVideoSink>& sink : sinks_) {
        // Attached sinks belong to their views; the pointer turns null when a view has gone.
        if (sink != nullptr) {
            sink->setVideoFrame(frame);
        }
    }
    const QSize size = frame.size();
    // An empty frame has no valid size and leaves the last known one standing. Otherwise the size
    // follows the frames, so a change from 640x360 to 1280x720 in mid-stream reaches the listeners
    // once.
    if (size.isValid() && (size.width() != value_.width || size.height() != value_.height)) {
        VideoPlayerValue next = value_;
        next.width = size.width();
        next.height = size.height();
        update(std::move(next));
    }
}

void QtVideoPlayer::onApplicationStateChanged(Qt::ApplicationState state) {
    if (player_ == nullptr) {
        return;
    }
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        // Only the player is paused: value_.isPlaying stays true, so listeners see no change and
        // the return to the foreground knows to resume. An inactive but visible application goes
        // on playing.
        if (value_.isPlaying && !pausedInBackground_) {
            pausedInBackground_ = true;
            player_->pause();
        }
    } else if (state == Qt::ApplicationActive && pausedInBackground_) {
        pausedInBackground_ = false;
        if (value_.isPlaying) {
            player_->play();
        }
    }
}

void QtVideoPlayer::setLooping(bool looping) {
    if (player_ == nullptr) {
        return;
    }
    VideoPlayerValue next = value_;
    next.isLooping = looping;
    update(std::move(next));
}

void QtVideoPlayer::setVolume(double volume) {
    if (player_ == nullptr) {
        return;
    }
    // The limited value is also the one recorded: 1.5 is played and reported as 1.0.
    const double clamped = std::clamp(volume, 0.0, 1.0);
    audio_->setVolume(static_cast<float>(clamped));
    VideoPlayerValue next = value_;
    next.volume = clamped;
    update(std::move(next));
}

void QtVideoPlayer::play() {
    if (player_ == nullptr) {
        return;
    }
    open();
    // An explicit play or pause overrides the one made for the background, so returning to the
    // foreground does not act on it again.
    pausedInBackground_ = false;
    VideoPlayerValue next = value_;
    next.isPlaying = true;
    update(std::move(next));
    if (player_ != nullptr) {
        player_->play();
    }
}

void QtVideoPlayer::pause() {
    if (player_ == nullptr) {
        return;
    }
    // Without this, a video paused by the caller would still count as paused for the background.
    pausedInBackground_ = false;
    VideoPlayerValue next = value_;
    next.isPlaying = false;
    update(std::move(next));
    if (player_ != nullptr) {
        player_->pause();
    }
}

void QtVideoPlayer::seekTo(std::chrono::milliseconds position) {
    if (player_ == nullptr) {
        return;
    }
    // value_.position is not set here; it follows when the player reports the new position.
    player_->setPosition(position.count());
}

void QtVideoPlayer::dispose() {
    if (player_ == nullptr) {
        return;
    }
    openTimer_.stop();
    // From here on the other methods see a released player, and a second dispose() returns at
    // once. Signals are cut before the stop so that it changes nothing in value_, and deletion
    // waits for the event loop in case this call comes from one of the player's own signals.
    QMediaPlayer* player = std::exchange(player_, nullptr);
    audio_ = nullptr;
    std::exchange(frames_, nullptr)->disconnect(this);
    player->disconnect(this);
    player->stop();
    returnFreedMemoryAfter(player);
    player->deleteLater();
    sinks_.clear();
    pausedInBackground_ = false;
    opening_.clear();
}

VideoPlayerListeners::Id QtVideoPlayer::addListener(std::function<void()> onChange) {
    return listeners_.add(std::move(onChange));
}

void QtVideoPlayer::removeListener(VideoPlayerListeners::Id id) { listeners_.remove(id); }

void QtVideoPlayer::attachSink(QVideoSink* sink) {
    if (sink == nullptr || player_ == nullptr) {
        return;
    }
    const bool attached = std::any_of(sinks_.begin(), sinks_.end(),
                                      [sink](const QPointer<QVideoSink>& s) { return s == sink; });
    if (!attached) {
        sinks_.emplace_back(sink);
    }
    // Attaching twice does not add the sink twice, but the current frame is sent each time, so a
    // view that joins a paused video has a picture without waiting for the next frame.
    const QVideoFrame current = frames_->videoFrame();
    if (current.isValid()) {
        sink->setVideoFrame(current);
    }
}

void QtVideoPlayer::detachSink(QVideoSink* sink) {
    // Sinks that have since been destroyed are swept out along the way.
    std::erase_if(sinks_, [sink](const QPointer<QVideoSink>& s) { return s == nullptr || s == sink; });
}

void QtVideoPlayer::update(VideoPlayerValue next) {
    if (next == value_) {
        return;
    }
    // Stored before notifying, so listeners read the new state. They may call back into this
    // object, so callers must not assume afterwards that player_ is still set.
    value_ = std::move(next);
    listeners_.notify();
}

void QtVideoPlayer::settleOpening(const QString& error) {
    openTimer_.stop();
    // The first error stays: if a timeout is followed by an invalid media report, value_ keeps the
    // timeout, and tasks rejected later get that text too.
    if (!error.isEmpty() && !value_.hasError()) {
        VideoPlayerValue next = value_;
        next.errorDescription = error.toStdString();
        update(std::move(next));
    }
    // The list is emptied before any task resumes, so an initialize() called from one of them does
    // not alter the list being walked.
    const std::vector<Completion<void>> waiting = std::exchange(opening_, {});
    const std::string description = value_.errorDescription;
    for (const Completion<void>& done : waiting) {
        if (error.isEmpty()) {
            done.resolve();
        } else {
            done.reject(std::make_exception_ptr(VideoPlayerError(description)));
        }
    }
}

std::shared_ptr<VideoPlayer> QtVideoPlayerFactory::filePlayer(const std::string& path,
                                                              const VideoPlayerOptions& options) {
    // Nothing is opened yet; that waits for initialize() or play().
    return std::make_shared<QtVideoPlayer>(path, options);
}

}  // namespace kinora::qt
