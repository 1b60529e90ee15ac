#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "common/video/qt/video_view_model.h"
#include "core/store/loadable.h"

namespace kinora::qt {

/// The player of one video URL as a view sees it. While it exists it observes that URL's
/// VideoPlayerNotifier (so the player lives as long as some view shows it) and sends the player's
/// frames to `videoSink`, the sink of the view's VideoOutput.
///
/// `loadState`: Loading while the holder loads or its player is not ready, Data when the player
/// is ready, Error when the holder or the player failed, or when there is no URL.
class VideoPlayerViewModel : public kinora::qt::VideoViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(QString, url, setUrl)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY playerValueChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playerValueChanged)

public:
    using VideoViewModel::VideoViewModel;
    ~VideoPlayerViewModel() override;

    qreal aspectRatio() const;
    bool playing() const;

signals:
    void playerValueChanged();

protected:
    void start() override;
    void stop() override { setPlayer(nullptr); }

private:
    void onHolder(const Loadable<std::shared_ptr<VideoPlayer>>& value);
    void setPlayer(std::shared_ptr<VideoPlayer> player);
    void refreshState();

    bool holderFailed_ = false;
    VideoPlayerListeners::Id playerListener_ = 0;
};

}  // namespace kinora::qt
