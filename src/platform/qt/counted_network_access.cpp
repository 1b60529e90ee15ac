#include "platform/qt/counted_network_access.h"

#include <QNetworkReply>

#include <memory>
#include <utility>

namespace kinora::qt {

QNetworkReply* CountedNetworkAccess::createRequest(Operation operation, const QNetworkRequest& request,
                                                   QIODevice* outgoingData) {
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    ++inFlight_;
    // Counted down once, when the reply finishes or, should it never finish, when it goes. These
    // run before the caller's own handler, so the count has dropped by the time the caller hears
    // of the answer (and perhaps sends the next request).
    auto counted = std::make_shared<bool>(true);
    const auto countDown = [this, counted] {
        if (std::exchange(*counted, false) && --inFlight_ == 0) {
            emit allAnswered();
        }
    };
    connect(reply, &QNetworkReply::finished, this, countDown);
    connect(reply, &QObject::destroyed, this, countDown);
    return reply;
}

}  // namespace kinora::qt
