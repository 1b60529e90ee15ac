#pragma once

#include <QPointer>

#include <chrono>
#include <string>

#include "ports/http_client.h"

class QNetworkAccessManager;

namespace kinora {

/// How long a request may take: `silence` without any progress, `whole` from sending it to the
/// last byte of the answer (a server that trickles its answer cannot hold a screen forever).
struct HttpTimeouts {
    std::chrono::milliseconds silence{30'000};
    std::chrono::milliseconds whole{60'000};
};

/// The HTTP client port on Qt Network, on the thread of the one UI event loop.
///
/// - Every request goes to base URL + path (+ "?" + the encoded query) with the configured
///   headers; a POST body is sent as application/json.
/// - Only statuses 200 to 299 succeed; any other status fails with
///   "HTTP <status> <reason> for <METHOD> <path>", and a request without an answer with
///   "<problem> for <METHOD> <path>". Header values never appear in these texts.
/// - A request that transfers nothing for `timeouts.silence` (30 s unless told otherwise) fails,
///   and so does one whose answer is not complete within `timeouts.whole` (60 s).
/// - An answer body longer than the configuration's `maxBodyBytes` fails the request as soon as
///   its announced length or the bytes received pass it; the rest is not received, and the
///   network never reads more than 256 KiB ahead of what the client has taken.
/// - Redirects are followed only within the origin (scheme, host and port) of the request, so the
///   configured headers, the API key among them, never reach another origin; a redirect elsewhere
///   fails the request.
/// - Cancelling (dropping the awaiting task) aborts the request.
class QtHttpClient final : public HttpClient {
public:
    /// Requests made when `network` is null or gone fail.
    QtHttpClient(QNetworkAccessManager* network, HttpClientConfig config,
                 HttpTimeouts timeouts = {});

    const HttpClientConfig& config() const override { return config_; }
    FromCallback<HttpResponse> get(std::string path, QueryParameters query) override;
    FromCallback<HttpResponse> post(std::string path, std::string jsonBody) override;

private:
    FromCallback<HttpResponse> send(HttpMethod method, std::string path, QueryParameters query,
                                    std::string body);

    QPointer<QNetworkAccessManager> network_;
    HttpClientConfig config_;
    HttpTimeouts timeouts_;
};

/// The factory that the start-up installs as the HTTP client: clients that share `network` (and
/// so its connections).
HttpClientFactory qtHttpClientFactory(QNetworkAccessManager& network, HttpTimeouts timeouts = {});

}  // namespace kinora
