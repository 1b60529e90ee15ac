#pragma once

// The HTTP client port: GET with ordered query parameters and POST with a JSON text body, answered
// asynchronously on the event loop. The production adapter sits on Qt Network; tests use a scripted
// fake. URL building and query encoding live here, Qt-free, so that every adapter sends the same
// bytes and the rules are tested once.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/async/task.h"

namespace kinora {

/// Query parameters in the order in which they are sent.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;
/// Header names and values, sent with every request of a client.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { get, post };

inline std::string_view methodName(HttpMethod method) {
    return method == HttpMethod::get ? "GET" : "POST";
}

/// What every request of one client shares: the base URL that paths are appended to, the
/// default headers and the largest answer body it takes.
struct HttpClientConfig {
    std::string baseUrl{};
    HttpHeaders headers{};
    /// A body longer than this fails the request as soon as it is announced or received.
    std::optional<std::size_t> maxBodyBytes{};

    bool operator==(const HttpClientConfig&) const = default;
};

/// A successful answer (status 200 to 299) and its body.
struct HttpResponse {
    int status = 0;
    std::string body{};
};

/// A failed request: no answer (connection refused, time-out, a refused redirect) or an answer
/// whose status is outside 200 to 299. The text describes the failure and the request
/// ("HTTP 404 Not Found for GET /api/v1/assessments"); it never holds a header value.
class HttpError : public std::runtime_error {
public:
    /// `status` is 0 when no answer was received.
    explicit HttpError(std::string description, int status = 0)
        : std::runtime_error(std::move(description)), status_(status) {}

    int status() const noexcept { return status_; }

    /// "HTTP <status> <reason> for <METHOD> <path>". Without a reason phrase from the server, the
    /// standard one for the status is used when there is one.
    static HttpError forStatus(HttpMethod method, std::string_view path, int status,
                               std::string_view reason = {}) {
        std::string text = "HTTP " + std::to_string(status);
        const std::string_view phrase = reason.empty() ? standardReason(status) : reason;
        if (!phrase.empty()) {
            text += ' ';
            text += phrase;
        }
        return HttpError(text + forRequest(method, path), status);
    }
    /// "<problem> for <METHOD> <path>": a request that got no answer.
    static HttpError transport(std::string_view problem, HttpMethod method, std::string_view path) {
        return HttpError(std::string(problem) + forRequest(method, path));
    }

    static bool isSuccess(int status) { return status >= 200 && status <= 299; }

    static std::string_view standardReason(int status) {
        switch (status) {
            case 400:
                return "Bad Request";
            case 401:
                return "Unauthorized";
            case 403:
                return "Forbidden";
            case 404:
                return "Not Found";
            case 405:
                return "Method Not Allowed";
            case 408:
                return "Request Timeout";
            case 409:
                return "Conflict";
            case 422:
                return "Unprocessable Entity";
            case 429:
                return "Too Many Requests";
            case 500:
                return "Internal Server Error";
            case 502:
                return "Bad Gateway";
            case 503:
                return "Service Unavailable";
            case 504:
                return "Gateway Timeout";
            default:
                return {};
        }
    }

private:
    static std::string forRequest(HttpMethod method, std::string_view path) {
        std::string text = " for ";
        text += methodName(method);
        text += ' ';
        text += path;
        return text;
    }

    int status_;
};

/// Sends requests relative to one configuration (base URL and default headers).
///
/// The returned operation starts when it is awaited. It resolves with the response when the
/// status is 200 to 299 and fails with HttpError otherwise. Dropping the awaiting task cancels the
/// request. Every result arrives as an event of the one event loop.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual const HttpClientConfig& config() const = 0;
    /// GET base URL + path, with `query` encoded as by encodeQuery.
    virtual FromCallback<HttpResponse> get(std::string path, QueryParameters query) = 0;
    /// POST base URL + path with `jsonBody` as an application/json body.
    virtual FromCallback<HttpResponse> post(std::string path, std::string jsonBody) = 0;
};

/// Makes a client for a configuration; the start-up installs the real one, tests a fake.
using HttpClientFactory = std::function<std::shared_ptr<HttpClient>(HttpClientConfig)>;

/// Percent-encodes one query component: letters, digits and "-._~" stay, a blank becomes "+",
/// every other byte (UTF-8 bytes included) becomes "%XX" with upper-case hex digits.
inline std::string encodeQueryComponent(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

/// "key=value&key=value", each key and value encoded by encodeQueryComponent, in the given order;
/// "" for no parameters.
inline std::string encodeQuery(const QueryParameters& query) {
    std::string encoded;
    for (const auto& [key, value] : query) {
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += encodeQueryComponent(key);
        encoded += '=';
        encoded += encodeQueryComponent(value);
    }
    return encoded;
}

/// The full request URL: `path` appended to `baseUrl` (one "/" where both have one), then "?" and
/// the encoded query when there is one.
inline std::string requestUrl(std::string_view baseUrl, std::string_view path,
                              const QueryParameters& query = {}) {
    std::string url(baseUrl);
    if (!url.empty() && url.back() == '/' && !path.empty() && path.front() == '/') {
        url.pop_back();
    }
    url += path;
    if (!query.empty()) {
        url += '?';
        url += encodeQuery(query);
    }
    return url;
}

}  // namespace kinora
