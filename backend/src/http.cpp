/*
 * Turns Qt HTTP requests into plain HttpRequest values, passes them to one handler and writes the
 * returned HttpResponse back to the socket. handleRequest first copies method, path, query,
 * headers and body out of the Qt object, so the handler needs no Qt types; a std::exception from
 * the handler becomes a JSON 500 answer. The normal answers and the 404 of missingHandler both
 * leave through respond, which writes status line, headers, Content-Length and body in that order.
 */
#include "http.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <exception>

namespace kinora::backend {

namespace {

// The size test comes first because this form of std::equal reads as many characters from b as a
// has. The casts keep bytes from 0x80 up in the range std::tolower accepts.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

} // namespace

// The pointer refers into query, so it is valid only while the request lives and the list is
// unchanged. A parameter sent without a value gives an empty string, not nullptr.
const std::string* HttpRequest::queryValue(std::string_view key) const {
    for (const auto& [k, v] : query)
        if (k == key) return &v;
    return nullptr;
}

const std::string* HttpRequest::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (equalsIgnoreCase(k, name)) return &v;
    return nullptr;
}

std::string percentDecode(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie within the text: "%41" becomes "A", while "%4" and "%zz" are copied
        // as they stand. The output is not decoded again, so "%2541" gives "%41".
        if (c == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(plusAsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view rawQuery) {
    std::vector<std::pair<std::string, std::string>> items;
    while (!rawQuery.empty()) {
        const auto amp = rawQuery.find('&');
        const std::string_view part = rawQuery.substr(0, amp);
        // The rest is cut off before the empty test, so that the continue on "a=1&&b=2" still
        // moves forward.
        rawQuery = amp == std::string_view::npos ? std::string_view{} : rawQuery.substr(amp + 1);
        if (part.empty()) continue;
        // Splitting at the first '=' and before decoding means "a=b=c" gives the value "b=c", and
        // an escaped "%26" or "%3D" stays inside its key or value.
        const auto eq = part.find('=');
        const std::string_view key = part.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
        items.emplace_back(percentDecode(key, true), percentDecode(value, true));
    }
    return items;
}

HttpServer::HttpServer(Handler handler, QObject* parent) : QAbstractHttpServer(parent), handler_(std::move(handler)) {}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    HttpRequest req;
    req.method = methodName(request.method());
    const QUrl url = request.url();
    req.rawPath = url.path(QUrl::FullyEncoded).toStdString();
    req.path = percentDecode(req.rawPath, false);
    // The query is taken still encoded, because one decoded beforehand would split at an escaped
    // '&'.
    req.query = parseQuery(url.query(QUrl::FullyEncoded).toStdString());
    for (const auto& [name, value] : request.headers()) {
        req.headers.emplace_back(name.toLower().toStdString(), value.toStdString());
    }
    if (const auto* host = req.header("host")) req.hostHeader = *host;
    req.body = request.body().toStdString();

    HttpResponse response;
    try {
        response = handler_(req);
    } catch (const std::exception&) {
        response = HttpResponse{500, {{"Content-Type", "application/json"}},
                                R"({"success":false,"error_message":"Internal server error"})", false};
    }
    // Set after the handler has run, so a HEAD request gets no body even if the handler left the
    // flag unset or threw.
    if (req.method == "HEAD") response.omitBody = true;
    respond(request, socket, response);
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    respond(request, socket,
            HttpResponse{404, {{"Content-Type", "application/json"}},
                         R"({"success":false,"error_message":"Not found"})", false});
}

void HttpServer::respond(const QHttpServerRequest& request, QTcpSocket* socket, const HttpResponse& response) {
    auto responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    for (const auto& [name, value] : response.headers) {
        responder.writeHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    // The length is taken from the stored body even when that is omitted, so for HEAD the handler
    // must still fill the body to the size GET would give.
    responder.writeHeader("Content-Length", QByteArray::number(static_cast<qlonglong>(response.body.size())));
    if (response.omitBody) {
        responder.writeBody("", 0);
    } else {
        responder.writeBody(response.body.data(), static_cast<qint64>(response.body.size()));
    }
}

} // namespace kinora::backend
