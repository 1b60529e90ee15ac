// A guard in front of the HTTP server on every connection: it frames the requests itself, answers
// over-long, over-large, unauthorised, upgrade and stalled requests before the server reads their
// bodies, closes idle connections and caps how many are open at once, in all and from one peer.
#pragma once

#include "connection_places.h"
#include "http.h"
#include "request_framer.h"

#include <QTcpServer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTcpSocket;

namespace kinora::backend {

struct GuardSettings {
    FramerLimits framing;
    int maxConnections = 64;
    int maxConnectionsPerPeer = 32;
    // At the cap, a connection that has waited this long for its client gives way to a new one.
    std::chrono::milliseconds yieldAfter{0};
    std::chrono::milliseconds headerTimeout{
        10'000};  // from the first byte of a request to its blank line
    std::chrono::milliseconds bodyTimeout{30'000};  // from the head to the last byte of the body
    std::chrono::milliseconds idleTimeout{30'000};  // between requests on a kept-alive connection
};

// Judges a request from its head (no body yet): an answer refuses it, nothing lets it through.
using HeadScreen = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

class ConnectionGuard;

class GuardedTcpServer final : public QTcpServer {
public:
    GuardedTcpServer(GuardSettings settings, HeadScreen screen, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Refused or displaced connections still open for their last answer.
    int closingCount() const;

    GuardSettings settings_;
    HeadScreen screen_;
    std::vector<ConnectionGuard*> guards_;
};

class ConnectionGuard final : public QObject {
public:
    // Becomes a child of the socket and watches it from now on.
    ConnectionGuard(QTcpSocket* socket, const GuardSettings& settings, HeadScreen screen);

    // Whether it still counts against the caps: not once it is closing.
    bool holdsPlace() const { return !closing_; }
    Occupant occupant() const;
    // Leaves its place to a newer connection: an idle one is closed, one in the middle of a
    // request gets 503 (or, with `linger` false, is cut at once).
    void giveWay(bool linger);

    // Answers instead of the server and closes the connection; of the rest of the stream no more
    // than its first few kilobytes are read (and dropped).
    void refuse(const HttpResponse& response);

private:
    enum class Phase { Idle, Head, Body };
    void onReadyRead();
    void onTimeout();
    void enter(Phase phase);
    void dropRefusedBytes();
    void finishClosing();

    QTcpSocket* socket_;
    std::string peer_;
    const GuardSettings& settings_;
    HeadScreen screen_;
    RequestFramer framer_;
    QTimer timer_;
    Phase phase_ = Phase::Idle;
    PlaceClock::time_point phaseSince_ = PlaceClock::now();
    bool closing_ = false;
    bool refused_ = false;  // answered by the guard: only the start of the rest is read
    qint64 refusedBytesDropped_ = 0;
    bool closeAfterResponse_ = false;
    bool wroteSinceArmed_ = false;
};

// The envelope answer used for refusals: {"success": false, "error_message": message}.
HttpResponse refusal(int status, const std::string& message);

}  // namespace kinora::backend
