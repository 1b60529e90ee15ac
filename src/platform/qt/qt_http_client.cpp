#include "platform/qt/qt_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>
#include <utility>

namespace kinora {
namespace {

std::string describeTimeout(std::chrono::milliseconds timeout) {
    if (timeout.count() % 1000 == 0) {
        return "no answer within " + std::to_string(timeout.count() / 1000) + " s";
    }
    return "no answer within " + std::to_string(timeout.count()) + " ms";
}

std::string describeNetworkError(QNetworkReply& reply, std::chrono::milliseconds timeout) {
    switch (reply.error()) {
        case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts the reply
        case QNetworkReply::TimeoutError:
            return describeTimeout(timeout);
        case QNetworkReply::ConnectionRefusedError:
            return "connection refused";
        case QNetworkReply::RemoteHostClosedError:
            return "the server closed the connection";
        case QNetworkReply::HostNotFoundError:
            return "host not found";
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::TooManyRedirectsError:
            return "redirect refused (" + reply.errorString().toStdString() + ")";
        default:
            return reply.errorString().toStdString();
    }
}

std::exception_ptr failureOf(QNetworkReply& reply, HttpMethod method, const std::string& path,
                             std::chrono::milliseconds timeout) {
    const QNetworkReply::NetworkError error = reply.error();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool redirectProblem = error == QNetworkReply::InsecureRedirectError ||
                                 error == QNetworkReply::TooManyRedirectsError;
    if (status.isValid() && !HttpError::isSuccess(status.toInt()) && !redirectProblem) {
        const QString reason =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return std::make_exception_ptr(
            HttpError::forStatus(method, path, status.toInt(), reason.toStdString()));
    }
    if (error == QNetworkReply::NoError) {
        return nullptr;
    }
    return std::make_exception_ptr(
        HttpError::transport(describeNetworkError(reply, timeout), method, path));
}

}  // namespace

QtHttpClient::QtHttpClient(QNetworkAccessManager* network, HttpClientConfig config,
                           std::chrono::milliseconds transferTimeout)
    : network_(network), config_(std::move(config)), transferTimeout_(transferTimeout) {}

FromCallback<HttpResponse> QtHttpClient::get(std::string path, QueryParameters query) {
    return send(HttpMethod::get, std::move(path), std::move(query), {});
}

FromCallback<HttpResponse> QtHttpClient::post(std::string path, std::string jsonBody) {
    return send(HttpMethod::post, std::move(path), {}, std::move(jsonBody));
}

FromCallback<HttpResponse> QtHttpClient::send(HttpMethod method, std::string path,
                                              QueryParameters query, std::string body) {
    using Canceller = FromCallback<HttpResponse>::Canceller;
    return FromCallback<HttpResponse>([network = network_,
                                       url = requestUrl(config_.baseUrl, path, query),
                                       headers = config_.headers, timeout = transferTimeout_,
                                       method, path = std::move(path), body = std::move(body)](
                                          Completion<HttpResponse> done) -> Canceller {
        if (!network) {
            done.reject(std::make_exception_ptr(
                HttpError::transport("the network access is gone", method, path)));
            return {};
        }
        // The URL is already percent-encoded; strict parsing keeps it byte for byte.
        const QUrl target = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
        if (!target.isValid() || target.scheme().isEmpty() || target.host().isEmpty()) {
            done.reject(
                std::make_exception_ptr(HttpError::transport("invalid base URL", method, path)));
            return {};
        }
        QNetworkRequest request(target);
        for (const auto& [name, value] : headers) {
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        request.setTransferTimeout(static_cast<int>(timeout.count()));

        QNetworkReply* reply = nullptr;
        if (method == HttpMethod::post) {
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/json"));
            reply = network->post(request, QByteArray::fromStdString(body));
        } else {
            reply = network->get(request);
        }

        // Set by the canceller: the abort that follows must not complete the operation.
        auto cancelled = std::make_shared<bool>(false);
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [reply, done, cancelled, method, path, timeout] {
                             reply->deleteLater();
                             if (*cancelled) {
                                 return;
                             }
                             if (auto failure = failureOf(*reply, method, path, timeout)) {
                                 done.reject(failure);
                                 return;
                             }
                             const int status =
                                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                             done.resolve(HttpResponse{.status = status,
                                                       .body = reply->readAll().toStdString()});
                         });
        return [guard = QPointer<QNetworkReply>(reply), cancelled] {
            *cancelled = true;
            if (guard) {
                guard->abort();
            }
        };
    });
}

HttpClientFactory qtHttpClientFactory(QNetworkAccessManager& network,
                                      std::chrono::milliseconds transferTimeout) {
    QPointer<QNetworkAccessManager> guard(&network);
    return [guard = std::move(guard),
            transferTimeout](HttpClientConfig config) -> std::shared_ptr<HttpClient> {
        // A client made after the network access is gone fails each request instead of crashing.
        return std::make_shared<QtHttpClient>(guard.data(), std::move(config), transferTimeout);
    };
}

}  // namespace kinora
