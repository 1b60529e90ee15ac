// Splits the byte stream of one connection into HTTP/1.1 requests the way the server reads them,
// so that each request can be judged from its head before any of its body is read.
#pragma once

#include "http.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinora::backend {

struct FramerLimits {
    std::size_t maxHeadBytes = 16 * 1024;
    std::uint64_t maxBodyBytes = 1 << 20;
};

struct RequestHead {
    HttpRequest request;  // everything but the body
    std::uint64_t bodyLength = 0;
    bool closeAfter = false;  // "Connection: close", or HTTP/1.0 without keep-alive
    bool upgrade = false;     // asks to switch protocols (WebSocket and the like)
};

struct FramerEvent {
    enum class Kind { Head, Complete, Refused };
    Kind kind = Kind::Head;
    RequestHead head;     // Head
    int status = 0;       // Refused
    std::string message;  // Refused
};

class RequestFramer {
public:
    explicit RequestFramer(FramerLimits limits) : limits_(limits) {}

    // Frames the next bytes of the stream. A Head event precedes the Complete event of the same
    // request; after Refused the stream is not framed any further.
    std::vector<FramerEvent> feed(std::string_view bytes);

    // True while a request has started but not all of it has arrived.
    [[nodiscard]] bool midRequest() const { return state_ == State::Body || !head_.empty(); }
    [[nodiscard]] bool inBody() const { return state_ == State::Body; }

private:
    enum class State { Head, Body, Refused };
    void feedHead(std::string_view& bytes, std::vector<FramerEvent>& events);
    void refuse(int status, std::string message, std::vector<FramerEvent>& events);

    FramerLimits limits_;
    State state_ = State::Head;
    std::string head_;
    std::uint64_t bodyLeft_ = 0;
};

// Reads one request head (request line and header lines, without the blank line). On failure sets
// status and message and returns false.
bool parseRequestHead(std::string_view text, const FramerLimits& limits, RequestHead& head,
                      int& status, std::string& message);

}  // namespace kinora::backend
