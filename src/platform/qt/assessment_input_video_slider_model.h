#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

#include "core/task.h"
#include "platform/qt/view_model.h"
#include "ports/video_player.h"

class QVideoSink;

namespace kinora {
class VideoPlayerService;
}

namespace kinora::qt {

/// The video slider's own player: a paused player for `url`, made through the video service
/// (so the video comes from the file cache, downloaded first when it is not there yet), whose
/// frames go to `videoSink`. It is not shared with the other views of the URL and never plays:
/// the slider seeks it. It is released when the model goes.
///
/// - `status`: Loading until the player is ready; Ready; Error when there is no URL or the video
///   cannot be opened.
/// - `length`: the video's length in whole seconds once it is ready, 1 before.
/// - `position`: the slider's position in whole seconds, following the player's position.
class VideoSliderModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(qreal length READ length NOTIFY lengthChanged)
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    explicit VideoSliderModel(QObject* parent = nullptr);
    ~VideoSliderModel() override;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    QObject* videoSink() const;
    void setVideoSink(QObject* sink);
    Status status() const { return status_; }
    qreal length() const { return length_; }
    qreal position() const { return position_; }
    qreal aspectRatio() const { return aspectRatio_; }

    /// Moves the position to `seconds` truncated to whole seconds and the video there.
    Q_INVOKABLE void seek(qreal seconds);
    /// Puts the position back to the start; the video stays where it is.
    Q_INVOKABLE void resetPosition() { setPosition(0); }
    /// The answer for the current position: its share of the length, with one decimal.
    Q_INVOKABLE QString answer() const;

signals:
    void urlChanged();
    void videoSinkChanged();
    void statusChanged();
    void lengthChanged();
    void positionChanged();
    void aspectRatioChanged();

protected:
    void start() override { open(); }

private:
    void open();
    Task<void> prepare(std::shared_ptr<VideoPlayerService> service, std::string url);
    void adopt(std::shared_ptr<VideoPlayer> player);
    void onPlayerChanged();
    void release();
    void setStatus(Status status);
    void setLength(qreal length);
    void setPosition(qreal position);

    QString url_;
    QPointer<QVideoSink> sink_;
    TaskHandle preparing_;
    std::shared_ptr<VideoPlayer> player_;
    VideoPlayerListeners::Id listener_ = 0;
    Status status_ = Loading;
    qreal length_ = 1;
    qreal position_ = 0;
    qreal aspectRatio_ = 1;
};

}  // namespace kinora::qt
