#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

#include "common/video/qt/video_view_model.h"
#include "core/async/task.h"

namespace kinora {
class VideoPlayerService;
}

namespace kinora::qt {

/// The video slider's own player: a paused player for `url`, made through the video service
/// (so the video comes from the file cache, downloaded first when it is not there yet), whose
/// frames go to `videoSink`. It is not shared with the other views of the URL and never plays:
/// the slider seeks it. It is released when the model goes.
///
/// - `loadState`: Loading until the player is ready; Data; Error when there is no URL or the
///   video cannot be opened.
/// - `length`: the video's length in whole seconds once it is ready, 1 before.
/// - `position`: the slider's position in whole seconds, following the player's position.
class VideoSliderModel : public kinora::qt::VideoViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(QString, url, setUrl)
    KINORA_READONLY_PROPERTY(qreal, length, 1)
    KINORA_READONLY_PROPERTY(qreal, position, 0)
    KINORA_READONLY_PROPERTY(qreal, aspectRatio, 1)

public:
    using VideoViewModel::VideoViewModel;
    ~VideoSliderModel() override { stop(); }

    /// Moves the position to `seconds` truncated to whole seconds and the video there.
    Q_INVOKABLE void seek(qreal seconds);
    /// Puts the position back to the start; the video stays where it is.
    Q_INVOKABLE void resetPosition() { setPosition(0); }
    /// The answer for the current position: its share of the length, with one decimal.
    Q_INVOKABLE QString answer() const;

protected:
    void start() override;
    /// Releases the player.
    void stop() override;

private:
    Task<void> prepare(std::shared_ptr<VideoPlayerService> service, std::string url);
    void adopt(std::shared_ptr<VideoPlayer> player);
    void onPlayerChanged();
    void setPosition(qreal position) { assign(position_, position, &VideoSliderModel::positionChanged); }

    TaskHandle preparing_;
    std::shared_ptr<VideoPlayer> player_;
    VideoPlayerListeners::Id listener_ = 0;
};

}  // namespace kinora::qt
