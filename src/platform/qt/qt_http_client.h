#pragma once

#include <QPointer>

#include <chrono>
#include <string>

#include "ports/http_client.h"

class QNetworkAccessManager;

namespace kinora {

/// The HTTP client port on Qt Network, on the thread of the one UI event loop.
///
/// - Every request goes to base URL + path (+ "?" + the encoded query) with the configured
///   headers; a POST body is sent as application/json.
/// - Only statuses 200 to 299 succeed; any other status fails with
///   "HTTP <status> <reason> for <METHOD> <path>", and a request without an answer with
///   "<problem> for <METHOD> <path>". Header values never appear in these texts.
/// - A request that transfers nothing for `transferTimeout` (30 s unless told otherwise) fails.
/// - Redirects are followed only within the origin (scheme, host and port) of the request, so the
///   configured headers, the API key among them, never reach another origin; a redirect elsewhere
///   fails the request.
/// - Cancelling (dropping the awaiting task) aborts the request.
class QtHttpClient final : public HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30'000};

    /// Requests made when `network` is null or gone fail.
    QtHttpClient(QNetworkAccessManager* network, HttpClientConfig config,
                 std::chrono::milliseconds transferTimeout = kDefaultTransferTimeout);

    const HttpClientConfig& config() const override { return config_; }
    FromCallback<HttpResponse> get(std::string path, QueryParameters query) override;
    FromCallback<HttpResponse> post(std::string path, std::string jsonBody) override;

private:
    FromCallback<HttpResponse> send(HttpMethod method, std::string path, QueryParameters query,
                                    std::string body);

    QPointer<QNetworkAccessManager> network_;
    HttpClientConfig config_;
    std::chrono::milliseconds transferTimeout_;
};

/// The factory that the start-up installs as the HTTP client: clients that share `network` (and
/// so its connections).
HttpClientFactory qtHttpClientFactory(
    QNetworkAccessManager& network,
    std::chrono::milliseconds transferTimeout = QtHttpClient::kDefaultTransferTimeout);

}  // namespace kinora
