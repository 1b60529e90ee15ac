#include "platform/qt/qt_http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kinora {
namespace {

// Whole seconds are shortened and anything else stays in milliseconds: 30000 gives "30 s", 1500
// gives "1500 ms".
std::string describeDuration(std::chrono::milliseconds duration) {
    if (duration.count() % 1000 == 0) {
        return std::to_string(duration.count() / 1000) + " s";
    }
    return std::to_string(duration.count()) + " ms";
}

// `silence` only fills in the text; the time-out itself is set on the request in send.
std::string describeNetworkError(QNetworkReply& reply, std::chrono::milliseconds silence) {
    switch (reply.error()) {
        case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts the reply
        case QNetworkReply::TimeoutError:
            return "no answer within " + describeDuration(silence);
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

// Returns null when the reply succeeded. The status is examined before Qt's error because Qt also
// reports a 404 as a network error, and the status gives the clearer message. A refused redirect
// still carries its 3xx status, so it is let through to the transport branch. A body that breaks
// off after a 200 ends there too.
std::exception_ptr failureOf(QNetworkReply& reply, HttpMethod method, const std::string& path,
                             std::chrono::milliseconds silence) {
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
        HttpError::transport(describeNetworkError(reply, silence), method, path));
}

/// How much of an answer the network reads ahead of the client; past it, it waits.
constexpr qint64 kReadAheadBytes = 256 * 1024;

/// What the client itself decided about one request before its reply finished.
struct Exchange {
    /// The awaiting task is gone: the abort that follows must not complete the operation.
    bool cancelled = false;
    /// Why the client gave the request up (its deadline, an oversized answer).
    std::optional<std::string> refusal;
    /// The answer's body as far as it has arrived. Taken from the reply as it comes, so that the
    /// network never holds more than `kReadAheadBytes` of it unread.
    QByteArray body;
};

/// Ends the request with `reason` (the first reason stays).
void refuse(QNetworkReply* reply, Exchange& exchange, std::string reason) {
    if (exchange.refusal) {
        return;
    }
    // Recorded before the abort is scheduled, so the finished handler finds the reason even if the
    // reply completes on its own first.
    exchange.refusal = std::move(reason);
    // Aborting from inside one of the reply's own signals confuses it; it ends right after.
    QTimer::singleShot(0, reply, [reply] { reply->abort(); });
}

/// Collects the answer's body as it arrives. Gives the request up once `whole` has passed, and
/// once its answer is announced or received longer than `maxBodyBytes`.
void limitExchange(QNetworkReply* reply, const std::shared_ptr<Exchange>& exchange,
                   std::chrono::milliseconds whole, std::optional<std::size_t> maxBodyBytes) {
    QTimer::singleShot(whole, reply, [reply, exchange, whole] {
        refuse(reply, *exchange, "no complete answer within " + describeDuration(whole));
    });
    reply->setReadBufferSize(kReadAheadBytes);
    const std::optional<qint64> limit =
        maxBodyBytes ? std::optional<qint64>(static_cast<qint64>(*maxBodyBytes)) : std::nullopt;
    const std::string tooLong = limit ? "an answer longer than " + std::to_string(*limit) + " bytes" : "";
    if (limit) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, exchange, limit, tooLong] {
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            if (announced.isValid() && announced.toLongLong() > *limit) {
                refuse(reply, *exchange, tooLong);
            }
        });
    }
    // downloadProgress is throttled, so it can miss a server that stops after a few bytes.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange, limit, tooLong] {
        // A refused answer is left unread until the abort: reading it would let the network
        // fetch more of what is thrown away.
        if (exchange->refusal) {
            return;
        }
        exchange->body += reply->readAll();
        if (limit && exchange->body.size() > *limit) {
            exchange->body.clear();
            refuse(reply, *exchange, tooLong);
        }
    });
}

}  // namespace

QtHttpClient::QtHttpClient(QNetworkAccessManager* network, HttpClientConfig config,
                           HttpTimeouts timeouts)
    : network_(network), config_(std::move(config)), timeouts_(timeouts) {}

FromCallback<HttpResponse> QtHttpClient::get(std::string path, QueryParameters query) {
    return send(HttpMethod::get, std::move(path), std::move(query), {});
}

FromCallback<HttpResponse> QtHttpClient::post(std::string path, std::string jsonBody) {
    return send(HttpMethod::post, std::move(path), {}, std::move(jsonBody));
}

FromCallback<HttpResponse> QtHttpClient::send(HttpMethod method, std::string path,
                                              QueryParameters query, std::string body) {
    using Canceller = FromCallback<HttpResponse>::Canceller;
    std::string url = requestUrl(config_.baseUrl, path, query);
    return FromCallback<HttpResponse>([network = network_, url = std::move(url),
                                       headers = config_.headers,
                                       maxBodyBytes = config_.maxBodyBytes, timeouts = timeouts_,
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
        request.setTransferTimeout(static_cast<int>(timeouts.silence.count()));

        QNetworkReply* reply = nullptr;
        if (method == HttpMethod::post) {
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/json"));
            reply = network->post(request, QByteArray::fromStdString(body));
        } else {
            reply = network->get(request);
        }

        auto exchange = std::make_shared<Exchange>();
        limitExchange(reply, exchange, timeouts.whole, maxBodyBytes);
        QObject::connect(
            reply, &QNetworkReply::finished, reply,
            [reply, done, exchange, method, path, silence = timeouts.silence] {
                reply->deleteLater();
                if (exchange->cancelled) {
                    return;
                }
                if (exchange->refusal) {
                    done.reject(std::make_exception_ptr(
                        HttpError::transport(*exchange->refusal, method, path)));
                    return;
                }
                if (auto failure = failureOf(*reply, method, path, silence)) {
                    done.reject(failure);
                    return;
                }
                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                exchange->body += reply->readAll();
                done.resolve(HttpResponse{.status = status, .body = exchange->body.toStdString()});
            });
        return [guard = QPointer<QNetworkReply>(reply), exchange] {
            exchange->cancelled = true;
            if (guard) {
                guard->abort();
            }
        };
    });
}

HttpClientFactory qtHttpClientFactory(QNetworkAccessManager& network, HttpTimeouts timeouts) {
    QPointer<QNetworkAccessManager> guard(&network);
    // The factory holds the network through a guarded pointer and does not keep it alive; its
    // owner remains the caller.
    return [guard = std::move(guard),
            timeouts](HttpClientConfig config) -> std::shared_ptr<HttpClient> {
        // A client made after the network access is gone fails each request instead of crashing.
        return std::make_shared<QtHttpClient>(guard.data(), std::move(config), timeouts);
    };
}

}  // namespace kinora
