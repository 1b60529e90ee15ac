#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "platform/qt/load_state.h"
#include "ports/video_player.h"

namespace kinora::qt {

/// Sends the frames of the player a view shows to the view's video sink; either side can change
/// at any time, and the player is let go of when the binding goes.
class VideoSinkBinding {
public:
    VideoSinkBinding() = default;
    VideoSinkBinding(const VideoSinkBinding&) = delete;
    VideoSinkBinding& operator=(const VideoSinkBinding&) = delete;
    ~VideoSinkBinding() { show(nullptr); }

    QObject* sink() const;
    /// Answers whether the sink changed (anything but a QVideoSink counts as none).
    bool setSink(QObject* sink);
    /// The player whose frames the sink shows (none: nothing).
    void show(std::shared_ptr<VideoPlayer> player);
    const std::shared_ptr<VideoPlayer>& player() const { return player_; }

private:
    QPointer<QObject> sink_;
    std::shared_ptr<VideoPlayer> player_;
};

/// A view model that shows a player in a VideoOutput: QML binds `videoSink` to the output's sink.
class VideoViewModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)

public:
    using LoadingViewModel::LoadingViewModel;

    QObject* videoSink() const { return frames_.sink(); }
    void setVideoSink(QObject* sink) {
        if (frames_.setSink(sink)) {
            emit videoSinkChanged();
        }
    }

signals:
    void videoSinkChanged();

protected:
    VideoSinkBinding frames_;
};

}  // namespace kinora::qt
