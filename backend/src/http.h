// Minimal HTTP plumbing: a request/response value pair and a server that hands every request to
// one handler function. Routing, authentication and media lookup live above this layer.
#pragma once

#include <QAbstractHttpServer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kinora::backend {

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // percent-decoded path, e.g. "/api/v1/assessments/3"
    std::string rawPath; // path as sent (still percent-encoded)
    std::vector<std::pair<std::string, std::string>> query; // decoded, in order
    std::vector<std::pair<std::string, std::string>> headers; // names lower-cased
    std::string body;
    std::string hostHeader;

    // First value of a query parameter, or nullptr.
    [[nodiscard]] const std::string* queryValue(std::string_view key) const;
    // First value of a header (name compared case-insensitively), or nullptr.
    [[nodiscard]] const std::string* header(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool omitBody = false; // HEAD: headers (with the full length) but no body
};

// Decodes "%XX" escapes; with plusAsSpace a '+' becomes a blank (form encoding of query strings).
// Malformed escapes are kept literally.
std::string percentDecode(std::string_view text, bool plusAsSpace);

// Splits a raw query string ("a=1&b=x+y") into decoded pairs, in order.
std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view rawQuery);

class HttpServer final : public QAbstractHttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    explicit HttpServer(Handler handler, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void respond(const QHttpServerRequest& request, QTcpSocket* socket, const HttpResponse& response);
    Handler handler_;
};

} // namespace kinora::backend
