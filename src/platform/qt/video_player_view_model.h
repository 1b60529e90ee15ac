#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "core/store/loadable.h"
#include "platform/qt/view_model.h"
#include "ports/video_player.h"

class QVideoSink;

namespace kinora::qt {

/// The player of one video URL as a view sees it. While it exists it observes that URL's
/// VideoPlayerNotifier (so the player lives as long as some view shows it) and sends the player's
/// frames to `videoSink`, the sink of the view's VideoOutput.
///
/// `status`: Loading while the holder loads or its player is not ready, Ready when the player
/// is ready, Error when the holder or the player failed, or when there is no URL.
class VideoPlayerViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY playerValueChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playerValueChanged)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    explicit VideoPlayerViewModel(QObject* parent = nullptr);
    ~VideoPlayerViewModel() override;

    QString url() const { return url_; }
    void setUrl(const QString& url);
    QObject* videoSink() const;
    void setVideoSink(QObject* sink);
    Status status() const { return status_; }
    qreal aspectRatio() const;
    bool playing() const;

signals:
    void urlChanged();
    void videoSinkChanged();
    void statusChanged();
    void playerValueChanged();

protected:
    void start() override;

private:
    void observeUrl();
    void onHolder(const Loadable<std::shared_ptr<VideoPlayer>>& value);
    void setPlayer(std::shared_ptr<VideoPlayer> player);
    /// Stops listening to the player and showing its frames.
    void detachPlayer();
    void refreshStatus();

    QString url_;
    QPointer<QVideoSink> sink_;
    Observation holder_;
    bool holderFailed_ = false;
    std::shared_ptr<VideoPlayer> player_;
    VideoPlayerListeners::Id playerListener_ = 0;
    Status status_ = Loading;
};

}  // namespace kinora::qt
