/*
 * Answers requests for files below one folder, whole or as a single byte range. serve checks the
 * method, lets resolve turn the requested name into a canonical path inside the root, and then
 * lets parseRange choose between a 200, 206 or 416 answer. The root is fixed in the constructor;
 * while it is empty, resolve finds nothing and requests end in 404. File content is read into the
 * response body in memory, not streamed.
 */
#include "media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <charconv>
#include <limits>

namespace kinora::backend {

namespace {

// The message is put into the JSON text without escaping, so it must hold no quotes, backslashes
// or control characters.
HttpResponse mediaError(int status, const char* message) {
    return HttpResponse{status, {{"Content-Type", "application/json"}},
                        std::string(R"({"success":false,"error_message":")") + message + "\"}", false};
}

std::string contentType(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4")) return "video/mp4";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return "image/jpeg";
    if (suffix == QLatin1String("png")) return "image/png";
    if (suffix == QLatin1String("mp3")) return "audio/mpeg";
    if (suffix == QLatin1String("svg")) return "image/svg+xml";
    return "application/octet-stream";
}

// A position of a byte range: digits only; too large a number saturates (and is then past the end).
std::optional<std::uint64_t> parsePosition(std::string_view text) {
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars consumes the whole run of digits even when the number overflows, so left-over
    // characters are tested first: "12x" is refused here, while a number of 25 nines passes and
    // saturates on the next line.
    if (ptr != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
    if (ec != std::errc()) return std::nullopt;
    return value;
}

bool startsWithBytesUnit(std::string_view header) {
    constexpr std::string_view unit = "bytes=";
    if (header.size() < unit.size()) return false;
    for (std::size_t i = 0; i < unit.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != unit[i]) return false;
    return true;
}

} // namespace

// Sets range only when it returns Partial. For a file of 1000 bytes, "bytes=0-99" gives 0 to 99,
// "bytes=900-" gives 900 to 999, "bytes=-200" gives 800 to 999 and "bytes=1000-" is unsatisfiable.
// A list such as "bytes=0-1,5-6" leaves "1,5-6" as the last position, which is no number, so the
// whole file is sent.
RangeResult parseRange(std::string_view header, std::uint64_t size, ByteRange& range) {
    // Anything but one well-formed range is ignored and the whole file is sent.
    if (!startsWithBytesUnit(header)) return RangeResult::Whole;
    const std::string_view wanted = header.substr(6);
    const auto dash = wanted.find('-');
    if (dash == std::string_view::npos) return RangeResult::Whole;
    const std::string_view firstText = wanted.substr(0, dash);
    const std::string_view lastText = wanted.substr(dash + 1);
    const auto first = parsePosition(firstText);
    const auto last = parsePosition(lastText);
    if (firstText.empty()) { // suffix range: the last N bytes
        if (!last) return RangeResult::Whole;
        // Zero bytes cannot be sent as a range, and for an empty file size - 1 would wrap around.
        if (*last == 0 || size == 0) return RangeResult::Unsatisfiable;
        // A suffix longer than the file means all of it: "bytes=-500" on 200 bytes gives 0 to 199.
        range = {*last >= size ? 0 : size - *last, size - 1};
        return RangeResult::Partial;
    }
    if (!first || (!lastText.empty() && !last)) return RangeResult::Whole;
    if (last && *last < *first) return RangeResult::Whole;
    // This also catches an empty file, since any first position is at least 0, so size - 1 below
    // cannot wrap.
    if (*first >= size) return RangeResult::Unsatisfiable;
    range = {*first, last ? std::min(*last, size - 1) : size - 1};
    return RangeResult::Partial;
}

// The root is stored with symbolic links resolved, because resolve compares it with the canonical
// path of the file. For anything but an existing folder it stays empty, which isValid reports.
MediaLibrary::MediaLibrary(const QString& directory) {
    const QFileInfo info(directory);
    if (info.isDir()) root_ = info.canonicalFilePath();
}

std::optional<QString> MediaLibrary::resolve(std::string_view name) const {
    if (root_.isEmpty() || name.empty() || name.size() > 200) return std::nullopt;
    // Plain relative names only: no empty, hidden, "." or ".." segments, no backslashes or NULs.
    std::string_view rest = name;
    // Checks the name segment by segment before the disk is consulted. "a//b", "/a" and "a/" each
    // contain an empty segment and are refused.
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment.front() == '.') return std::nullopt;
        for (const char c : segment)
            if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    const QFileInfo info(QDir(root_).filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    if (!info.exists() || !info.isFile()) return std::nullopt;
    // Symbolic links could still point elsewhere: the resolved file must lie inside the folder.
    const QString canonical = info.canonicalFilePath();
    // The added slash keeps a sibling folder out: with the root "/srv/media", a file in
    // "/srv/media2" shares the prefix but not the slash.
    if (!canonical.startsWith(root_ + QLatin1Char('/'))) return std::nullopt;
    return canonical;
}

HttpResponse MediaLibrary::serve(const HttpRequest& request, std::string_view name) const {
    if (request.method != "GET" && request.method != "HEAD") return mediaError(405, "Method not allowed");
    const auto path = resolve(name);
    if (!path) return mediaError(404, "Media not found");
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return mediaError(404, "Media not found");
    const auto size = static_cast<std::uint64_t>(file.size());

    HttpResponse response;
    response.headers = {{"Content-Type", contentType(*path)},
                        {"Accept-Ranges", "bytes"},
                        {"Cache-Control", "public, max-age=3600"}};
    ByteRange range;
    const std::string* rangeHeader = request.header("range");
    // range has a meaning only in the Partial case; a request without the header is treated as
    // Whole.
    switch (rangeHeader ? parseRange(*rangeHeader, size, range) : RangeResult::Whole) {
    case RangeResult::Unsatisfiable:
        response.status = 416;
        response.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        return response;
    case RangeResult::Partial: {
        response.status = 206;
        response.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                           std::to_string(range.last) + "/" + std::to_string(size));
        if (request.method == "HEAD") {
            // The zeros are never sent. They give the body the length of the range, from which
            // HttpServer::respond takes Content-Length, and handleRequest suppresses the body for
            // HEAD. No file content has to be read.
            response.body.assign(range.last - range.first + 1, '\0');
            return response;
        }
        file.seek(static_cast<qint64>(range.first));
        // last is inclusive, hence the + 1: the range 0 to 99 is 100 bytes.
        response.body = file.read(static_cast<qint64>(range.last - range.first + 1)).toStdString();
        return response;
    }
    case RangeResult::Whole: break;
    }
    response.status = 200;
    response.body = file.readAll().toStdString();
    return response;
}

} // namespace kinora::backend
