/*
 * Cuts a stream of bytes, arriving in pieces of any size, into HTTP requests and reports them as
 * events. feed alternates between two states: in Head it collects bytes until a blank line and has
 * parseRequestHead check them, in Body it counts down the announced length. An accepted request
 * gives an event with its head and later a Complete event; a refused one gives a Refused event,
 * after which the framer takes no more input. Body bytes are counted but not stored, so the caller
 * has to keep them if it needs them.
 */
#include "request_framer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace kinora::backend {

namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// from 0x80 up may have.
bool isTokenChar(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isTokenChar(static_cast<unsigned char>(c));
    });
}

// Field values may hold tabs and any visible byte (obs-text included), but no other control bytes.
bool isFieldValue(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\t') || b == 0x7f;
    });
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Gives at least one line, even for an empty text, so parseRequestHead may use front() unchecked.
// Lines may end in LF or CRLF; one CR before the line end is dropped. The views refer to the
// caller's text.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    return lines;
}

// The comma-separated options of a Connection header, lower-cased.
std::vector<std::string> connectionOptions(std::string_view value) {
    // "Close, Keep-Alive" gives "close" and "keep-alive"; an empty item between commas stays as an
    // empty string and matches neither.
    std::vector<std::string> options;
    while (!value.empty()) {
        const auto comma = value.find(',');
        options.push_back(lowerCase(trimBlanks(value.substr(0, comma))));
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    return options;
}

struct RequestLine {
    std::string_view method, target, version;
};

bool splitRequestLine(std::string_view line, RequestLine& out) {
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    // Equal positions mean a single space, so one of the three parts is missing.
    if (first == std::string_view::npos || first == last)
        return false;
    out = {line.substr(0, first), line.substr(first + 1, last - first - 1), line.substr(last + 1)};
    const bool upperMethod =
        out.method.size() <= 20 && std::all_of(out.method.begin(), out.method.end(),
                                               [](char c) { return c >= 'A' && c <= 'Z'; });
    // The target runs from the first space to the last, so "GET /a b HTTP/1.1" yields "/a b" and
    // fails on the blank inside. The leading slash also rules out "*" and absolute URLs.
    const bool plainTarget = !out.target.empty() && out.target.front() == '/' &&
                             std::none_of(out.target.begin(), out.target.end(), [](char c) {
                                 return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
                             });
    return !out.method.empty() && upperMethod && plainTarget;
}

}  // namespace

// Expects the head without its closing blank line. On false, status and message describe the
// refusal and head may be partly filled, so it must not be used. On true, the texts have been
// copied into head, which no longer depends on the views.
bool parseRequestHead(std::string_view text, const FramerLimits& limits, RequestHead& head,
                      int& status, std::string& message) {
    const auto fail = [&](int code, std::string why) {
        status = code;
        message = std::move(why);
        return false;
    };
    const auto lines = splitLines(text);
    RequestLine line;
    if (!splitRequestLine(lines.front(), line))
        return fail(400, "Malformed request line");
    if (line.version != "HTTP/1.1" && line.version != "HTTP/1.0")
        return fail(505, "HTTP version not supported");

    std::optional<std::uint64_t> contentLength;
    bool chunkedOrCoded = false;
    bool closeOption = false;
    bool keepAliveOption = false;
    bool upgradeHeader = false;
    HttpRequest& request = head.request;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view field = lines[i];
        const auto colon = field.find(':');
        // A name must be a token right up to the colon, so "Host : x" is refused, and so is a
        // continuation line that starts with a blank.
        if (colon == std::string_view::npos || !isToken(field.substr(0, colon)))
            return fail(400, "Malformed header line");
        const std::string name = lowerCase(field.substr(0, colon));
        const std::string_view value = trimBlanks(field.substr(colon + 1));
        if (!isFieldValue(value))
            return fail(400, "Malformed header value");
        if (name == "content-length") {
            std::uint64_t length = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            // Up to 18 digits fit in 64 bits, so the length cannot overflow. Signs, inner blanks
            // and lists such as "5, 5" leave characters unread and are refused.
            if (value.empty() || value.size() > 18 || error != std::errc() ||
                end != value.data() + value.size())
                return fail(400, "Invalid Content-Length");
            // Repeated headers with the same number are accepted. Two different numbers would
            // leave the end of the body undecided.
            if (contentLength && *contentLength != length)
                return fail(400, "Conflicting Content-Length headers");
            contentLength = length;
        } else if (name == "transfer-encoding") {
            chunkedOrCoded = true;
        } else if (name == "connection") {
            for (const auto& option : connectionOptions(value)) {
                closeOption = closeOption || option == "close";
                keepAliveOption = keepAliveOption || option == "keep-alive";
            }
        } else if (name == "upgrade") {
            upgradeHeader = true;
        } else if (name == "host") {
            request.hostHeader = std::string(value);
        }
        request.headers.emplace_back(name, std::string(value));
    }
    // Any Transfer-Encoding is refused, even beside a Content-Length, because the framer finds the
    // end of a body by counting alone. The test follows the loop, so a malformed header line is
    // reported first.
    if (chunkedOrCoded)
        return fail(411, "Send the request body with a Content-Length");
    if (contentLength && *contentLength > limits.maxBodyBytes)
        return fail(
            413, "Request body is larger than " + std::to_string(limits.maxBodyBytes) + " bytes");

    request.method = std::string(line.method);
    const auto question = line.target.find('?');
    request.rawPath = std::string(line.target.substr(0, question));
    request.path = percentDecode(request.rawPath, false);
    if (question != std::string_view::npos)
        request.query = parseQuery(line.target.substr(question + 1));
    head.bodyLength = contentLength.value_or(0);
    // HTTP/1.1 keeps the connection open unless "close" is given, HTTP/1.0 closes it unless
    // "keep-alive" is given, and "close" wins when both appear.
    head.closeAfter = closeOption || (line.version == "HTTP/1.0" && !keepAliveOption);
    head.upgrade = upgradeHeader || request.method == "CONNECT";
    return true;
}

// One call may return events for several requests, or none while a head is incomplete. Events
// gathered before a refusal are still returned; the remaining bytes are dropped, and later calls
// return nothing.
std::vector<FramerEvent> RequestFramer::feed(std::string_view bytes) {
    std::vector<FramerEvent> events;
    while (!bytes.empty() && state_ != State::Refused) {
        if (state_ == State::Head) {
            feedHead(bytes, events);
            continue;
        }
        // The minimum is taken in 64 bits and is at most bytes.size(), so the cast back to size_t
        // loses nothing. Bytes beyond the body stay for the next head.
        const auto taken =
            static_cast<std::size_t>(std::min<std::uint64_t>(bodyLeft_, bytes.size()));
        bodyLeft_ -= taken;
        bytes.remove_prefix(taken);
        if (bodyLeft_ == 0) {
            state_ = State::Head;
            events.push_back(FramerEvent{FramerEvent::Kind::Complete, {}, 0, {}});
        }
    }
    return events;
}

// Removes what it uses from the caller's view, which is how feed moves forward. head_ keeps an
// unfinished head between calls.
void RequestFramer::feedHead(std::string_view& bytes, std::vector<FramerEvent>& events) {
    if (head_.empty()) {  // blank lines before a request line are ignored
        while (!bytes.empty() && (bytes.front() == '\r' || bytes.front() == '\n'))
            bytes.remove_prefix(1);
        if (bytes.empty())
            return;
    }
    // Never hold more of a head than the limit (and the blank line that ends it).
    const std::size_t searchFrom = head_.size() >= 2 ? head_.size() - 2 : 0;
    // The room is at least 4 here, because a held head above the limit has already been refused;
    // the subtraction cannot wrap, and each call takes something.
    const std::size_t taken = std::min(bytes.size(), limits_.maxHeadBytes + 4 - head_.size());
    head_.append(bytes.substr(0, taken));

    std::size_t end = std::string::npos;
    std::size_t endLength = 0;
    // The end mark is up to three bytes long, LF CR LF, and may be split between calls, so the
    // search starts two bytes before the new ones. Older bytes need no second look.
    for (std::size_t i = searchFrom; i < head_.size() && end == std::string::npos; ++i) {
        if (head_[i] != '\n')
            continue;
        if (i + 1 < head_.size() && head_[i + 1] == '\n')
            end = i, endLength = 2;
        else if (i + 2 < head_.size() && head_[i + 1] == '\r' && head_[i + 2] == '\n')
            end = i, endLength = 3;
    }
    // A blank line found beyond the limit counts as too large as well. Below the limit, the bytes
    // are held until more arrive.
    if (end == std::string::npos || end > limits_.maxHeadBytes) {
        bytes.remove_prefix(taken);
        if (head_.size() > limits_.maxHeadBytes)
            refuse(431, "Request header is too large", events);
        return;
    }
    const std::size_t headSize = end + endLength;
    // For example, with 10 bytes held, 30 taken and a head of 18, 22 of the 40 bytes lie behind
    // the head, so 30 - 22 = 8 are removed from the stream and the next request or body starts
    // there.
    bytes.remove_prefix(taken -
                        (head_.size() - headSize));  // what follows the head stays in the stream
    // The text stops before the last LF, so it may still end in a CR, which splitLines drops.
    const std::string text = head_.substr(0, end);
    head_.clear();

    FramerEvent event;
    if (!parseRequestHead(text, limits_, event.head, event.status, event.message)) {
        refuse(event.status, std::move(event.message), events);
        return;
    }
    // Read before the event is moved into the list, since its head may not be relied on
    // afterwards.
    bodyLeft_ = event.head.bodyLength;
    events.push_back(std::move(event));
    if (bodyLeft_ > 0)
        state_ = State::Body;
    else
        events.push_back(FramerEvent{FramerEvent::Kind::Complete, {}, 0, {}});
}

// Final for this framer: nothing here leaves the Refused state again, since after an error the
// start of the next request is unknown.
void RequestFramer::refuse(int status, std::string message, std::vector<FramerEvent>& events) {
    state_ = State::Refused;
    head_.clear();
    events.push_back(FramerEvent{FramerEvent::Kind::Refused, {}, status, std::move(message)});
}

}  // namespace kinora::backend
