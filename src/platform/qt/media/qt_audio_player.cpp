/*
 * Plays one clip at a time on a QMediaPlayer. load() turns a URI into a source (a bundled
 * resource, or a file fetched through the cache), open() gives it to the player under a time
 * limit, and settle() ends the loading, whether the player, the timer or the download brought the
 * outcome. The tasks waiting in loading_ are answered together there, and wantPlaying_ carries a
 * play asked for too early across the loading. release() sets player_ to null for good: after that
 * the playback calls do nothing and load() rejects.
 */
#include "platform/qt/media/qt_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QPointer>
#include <QTimerEvent>

#include <string_view>
#include <utility>

#include "platform/qt/media/freed_memory.h"

namespace kinora::qt {

namespace {
constexpr std::string_view kAssetScheme = "asset:///";
}  // namespace

QtAudioPlayer::QtAudioPlayer(std::shared_ptr<FileCache> cache) : cache_(std::move(cache)) {
    // Made without a parent: as a child it would be destroyed together with this object, while
    // release() needs to leave its deletion to the event loop.
    player_ = new QMediaPlayer;
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        player_->setAudioOutput(new QAudioOutput(player_));
    }
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtAudioPlayer::onStatusChanged);
    connect(player_, &QMediaPlayer::durationChanged, this, &QtAudioPlayer::onDurationChanged);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        settle(text.isEmpty() ? QStringLiteral("the clip cannot be played") : text);
    });
}

QtAudioPlayer::~QtAudioPlayer() { release(); }

QUrl QtAudioPlayer::mediaUrlFor(const std::string& uri) {
    if (uri.starts_with(kAssetScheme)) {
        return QUrl(QStringLiteral("qrc:/") + QString::fromStdString(uri.substr(kAssetScheme.size())));
    }
    return QUrl(QString::fromStdString(uri));
}

bool QtAudioPlayer::hasOutput() const { return player_ != nullptr && player_->audioOutput() != nullptr; }

FromCallback<std::optional<std::chrono::milliseconds>> QtAudioPlayer::load(std::string uri) {
    return FromCallback<std::optional<std::chrono::milliseconds>>([this, uri = std::move(uri)](Loaded done) {
        if (player_ == nullptr) {
            done.reject(std::make_exception_ptr(AudioPlayerError("the audio player was released")));
            return FromCallback<std::optional<std::chrono::milliseconds>>::Canceller{};
        }
        // Queued before the source is looked at, because open() and settle() can answer at once
        // and settle() answers only what is in loading_.
        loading_.push_back(done);
        loaded_ = false;
        const QUrl url = mediaUrlFor(uri);
        if (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) {
            download_ = start(
                awaitCallback(cache_->getFile(uri, MediaKind::sound)),
                [this](std::string path) { open(QUrl::fromLocalFile(QString::fromStdString(path))); },
                [this](std::exception_ptr) { settle(QStringLiteral("the clip could not be downloaded")); });
        } else if (url.scheme() == QStringLiteral("qrc") || uri.empty()) {
            // An empty URI is let through to here so that open() rejects it with its own message,
            // "no clip source".
            open(url);
        } else {
            // The decoder would open any address it knows (rtsp:, ftp:, local files), past the cache's caps
            // and the cleartext rule: a clip comes from the module's own sounds or over http(s) only.
            settle(QStringLiteral("a clip is played only from the module or over http(s)"));
        }
        // The canceller may outlive this player, hence the guarded pointer.
        return FromCallback<std::optional<std::chrono::milliseconds>>::Canceller(
            [self = QPointer<QtAudioPlayer>(this)] {
                if (self != nullptr) {
                    self->download_.cancel();
                }
            });
    });
}

void QtAudioPlayer::open(const QUrl& url) {
    if (player_ == nullptr) {
        return;
    }
    if (!url.isValid() || url.isEmpty()) {
        settle(QStringLiteral("no clip source"));
        return;
    }
    if (loadTimer_ != 0) {
        killTimer(loadTimer_);
    }
    // The 30 seconds start here, so time spent downloading does not count. The timer runs before
    // the source is set: if the player reports its status at once, settle() finds the timer and
    // stops it.
    loadTimer_ = startTimer(kLoadTimeout);
    player_->setSource(url);
}

void QtAudioPlayer::onStatusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
            // Both states can be reported for one source; only the first ends the loading.
            if (!loaded_) {
                settle({});
            }
            return;
        case QMediaPlayer::InvalidMedia:
            settle(player_->errorString().isEmpty() ? QStringLiteral("the clip cannot be played")
                                                     : player_->errorString());
            return;
        case QMediaPlayer::EndOfMedia:
            // Cleared before the listener is called, so that it sees isPlaying() as false and a
            // play() it makes is not undone.
            wantPlaying_ = false;
            // A copy: the listener may replace itself.
            if (const auto ended = listener_.onEnded) {
                ended();
            }
            return;
        default:
            return;
    }
}

void QtAudioPlayer::onDurationChanged(qint64 duration) {
    if (!loaded_ || duration <= 0) {
        return;  // a length known by the end of loading goes with the loading
    }
    if (const auto length = listener_.onLength) {
        length(std::chrono::milliseconds{duration});
    }
}

void QtAudioPlayer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == loadTimer_) {
        settle(QStringLiteral("the clip took too long to load"));
    }
}

// Ends a loading: an empty `error` means success. The state is brought up to date before any task
// is answered, since a resumed task may use the player at once.
void QtAudioPlayer::settle(const QString& error) {
    if (loadTimer_ != 0) {
        killTimer(std::exchange(loadTimer_, 0));
    }
    loaded_ = error.isEmpty();
    std::optional<std::chrono::milliseconds> length;
    // A length of 0 means not known yet: the load then resolves without one, and a later report of
    // 4200, say, reaches the listener as 4200 ms through onDurationChanged().
    if (loaded_ && player_->duration() > 0) {
        length = std::chrono::milliseconds{player_->duration()};
    }
    if (loaded_ && wantPlaying_) {
        player_->play();
    }
    // The waiting tasks may release this player when they resume: nothing of it is touched after.
    const std::vector<Loaded> waiting = std::exchange(loading_, {});
    const std::string description = error.toStdString();
    for (const Loaded& done : waiting) {
        if (error.isEmpty()) {
            done.resolve(length);
        } else {
            done.reject(std::make_exception_ptr(AudioPlayerError(description)));
        }
    }
}

void QtAudioPlayer::play() {
    if (player_ == nullptr) {
        return;
    }
    // Until the clip has loaded only the wish is noted; settle() starts the player.
    wantPlaying_ = true;
    if (loaded_) {
        player_->play();
    }
}

void QtAudioPlayer::pause() {
    if (player_ == nullptr) {
        return;
    }
    wantPlaying_ = false;
    player_->pause();
}

void QtAudioPlayer::stop() {
    if (player_ == nullptr) {
        return;
    }
    wantPlaying_ = false;
    player_->stop();
}

void QtAudioPlayer::seek(std::chrono::milliseconds position) {
    if (player_ != nullptr) {
        player_->setPosition(position.count());
    }
}

void QtAudioPlayer::release() {
    if (player_ == nullptr) {
        return;
    }
    download_.cancel();
    if (loadTimer_ != 0) {
        killTimer(std::exchange(loadTimer_, 0));
    }
    // Taking the pointer out first makes a second call, such as the destructor's, return at once.
    QMediaPlayer* player = std::exchange(player_, nullptr);
    // Disconnected before stopping, so that the signals of the stop no longer reach this object.
    player->disconnect(this);
    player->stop();
    returnFreedMemoryAfter(player);
    player->deleteLater();
    wantPlaying_ = false;
    loaded_ = false;
    listener_ = {};
    // Answered last and from a local list: a task that resumes here finds the player fully
    // released.
    const std::vector<Loaded> waiting = std::exchange(loading_, {});
    for (const Loaded& done : waiting) {
        done.reject(std::make_exception_ptr(AudioPlayerError("the audio player was released")));
    }
}

}  // namespace kinora::qt
