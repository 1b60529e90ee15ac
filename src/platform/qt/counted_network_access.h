#pragma once

#include <QNetworkAccessManager>

namespace kinora::qt {

/// Network access that knows how many of its requests are unanswered.
class CountedNetworkAccess final : public QNetworkAccessManager {
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

    int requestsInFlight() const { return inFlight_; }

signals:
    /// The last unanswered request has finished (answered, failed or aborted).
    void allAnswered();

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    int inFlight_ = 0;
};

}  // namespace kinora::qt
