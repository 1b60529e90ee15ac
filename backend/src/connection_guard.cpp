#include "connection_guard.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <nlohmann/json.hpp>

#include <algorithm>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kinora::backend {

namespace {

// Connections refused at the cap, or displaced from it, still get their "503" from a few spare
// slots; beyond those they are closed at once.
constexpr int kSpareRefusalSlots = 16;
// How long a refused connection stays open before it is cut, so that the client can read the
// answer instead of a reset.
constexpr std::chrono::milliseconds kLinger{2000};
// How much of a refused connection's stream is still read (and dropped): enough to see a client
// close after a short body and free its place at once. Past that the rest stays unread, the
// kernel's buffers fill and the sender is held back, however much it sends.
constexpr qint64 kRefusedReadBytes = 64 * 1024;

const char* reasonPhrase(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Error";
    }
}

// One peer is one address; an IPv4 client seen through an IPv6 socket counts as its IPv4 address.
std::string peerKey(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return (isIpv4 ? QHostAddress(ipv4) : address).toString().toStdString();
}

std::string serialize(const HttpResponse& response) {
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    out +=
        "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    return out + response.body;
}

}  // namespace

HttpResponse refusal(int status, const std::string& message) {
    const nlohmann::ordered_json body{{"success", false}, {"error_message", message}};
    HttpResponse response{
        status,
        {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}},
        body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
        false};
    if (status == 503)
        response.headers.emplace_back("Retry-After", "1");
    return response;
}

GuardedTcpServer::GuardedTcpServer(GuardSettings settings, HeadScreen screen, QObject* parent)
    : QTcpServer(parent), settings_(std::move(settings)), screen_(std::move(screen)) {}

int GuardedTcpServer::closingCount() const {
    return static_cast<int>(std::count_if(guards_.begin(), guards_.end(),
                                          [](const ConnectionGuard* g) { return !g->holdsPlace(); }));
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(static_cast<int>(descriptor));
        return;
    }
    // The server keeps a request's bytes until it is whole: room for one head and one body.
    socket->setReadBufferSize(static_cast<qint64>(settings_.framing.maxHeadBytes +
                                                  settings_.framing.maxBodyBytes + 4096));
    auto* guard = new ConnectionGuard(socket, settings_, screen_);

    std::vector<ConnectionGuard*> holding;
    std::vector<Occupant> occupants;
    for (ConnectionGuard* g : guards_) {
        if (g->holdsPlace()) {
            holding.push_back(g);
            occupants.push_back(g->occupant());
        }
    }
    const bool roomToLinger = closingCount() < kSpareRefusalSlots;
    guards_.push_back(guard);
    connect(guard, &QObject::destroyed, this,
            [this, guard] { guards_.erase(std::find(guards_.begin(), guards_.end(), guard)); });

    const PlaceLimits limits{settings_.maxConnections, settings_.maxConnectionsPerPeer,
                             settings_.yieldAfter};
    const Admission admission = admit(occupants, guard->occupant().peer, limits, PlaceClock::now());
    switch (admission.kind) {
        case Admission::Kind::Admit:
            break;
        case Admission::Kind::Displace:
            holding[admission.displaced]->giveWay(roomToLinger);
            break;
        case Admission::Kind::Refuse:
            if (roomToLinger)
                guard->refuse(refusal(503, "Too many open connections; try again shortly"));
            else
                delete socket;
            return;
    }
    addPendingConnection(socket);
}

ConnectionGuard::ConnectionGuard(QTcpSocket* socket, const GuardSettings& settings,
                                 HeadScreen screen)
    : QObject(socket),
      socket_(socket),
      peer_(peerKey(socket->peerAddress())),
      settings_(settings),
      screen_(std::move(screen)),
      framer_(settings.framing) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ConnectionGuard::onTimeout);
    // Connected before the server sees the socket, so the guard reads every chunk first.
    connect(socket_, &QIODevice::readyRead, this, &ConnectionGuard::onReadyRead);
    connect(socket_, &QIODevice::bytesWritten, this, [this] { wroteSinceArmed_ = true; });
    connect(socket_, &QAbstractSocket::disconnected, socket_, &QObject::deleteLater);
    // A new connection has as long to send its first head as a started one has to finish it.
    timer_.start(settings_.headerTimeout);
}

void ConnectionGuard::onReadyRead() {
    if (refused_) {
        dropRefusedBytes();
        return;
    }
    if (closing_) {
        socket_->skip(socket_->bytesAvailable());
        return;
    }
    // Peek only: the server reads the same bytes right after this.
    const QByteArray bytes = socket_->peek(socket_->bytesAvailable());
    bool completed = false;
    for (auto& event : framer_.feed(
             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        switch (event.kind) {
            case FramerEvent::Kind::Refused:
                refuse(refusal(event.status, event.message));
                return;
            case FramerEvent::Kind::Head:
                if (auto answer = screen_ ? screen_(event.head.request) : std::nullopt) {
                    refuse(*answer);
                    return;
                }
                if (event.head.upgrade) {
                    refuse(refusal(400, "Protocol upgrades are not offered"));
                    return;
                }
                closeAfterResponse_ = event.head.closeAfter;
                break;
            case FramerEvent::Kind::Complete:
                completed = true;
                break;
        }
    }
    const Phase next = framer_.inBody()       ? Phase::Body
                       : framer_.midRequest() ? Phase::Head
                                              : Phase::Idle;
    if (completed && closeAfterResponse_) {
        // The server answers within this same signal; close once that answer has gone out.
        closing_ = true;
        QTimer::singleShot(0, this, [this] {
            socket_->disconnectFromHost();
            timer_.start(kLinger);
        });
        return;
    }
    if (completed || next != phase_)
        enter(next);
}

Occupant ConnectionGuard::occupant() const {
    // An answer still going out is not a wait for the client, and neither are bytes that the
    // client has sent and this loop has not read yet (as when many connections arrive at once).
    int unread = 0;
    if (::ioctl(static_cast<int>(socket_->socketDescriptor()), FIONREAD, &unread) != 0)
        unread = 0;
    const bool busy = socket_->bytesToWrite() > 0 || unread > 0;
    return {peer_, busy ? std::nullopt : std::optional(phaseSince_)};
}

void ConnectionGuard::giveWay(bool linger) {
    if (phase_ == Phase::Idle) {
        closing_ = true;
        finishClosing();
    } else if (linger) {
        refuse(refusal(503, "Too many open connections; try again shortly"));
    } else {
        closing_ = true;
        socket_->abort();
        socket_->deleteLater();
    }
}

void ConnectionGuard::enter(Phase phase) {
    phase_ = phase;
    phaseSince_ = PlaceClock::now();
    wroteSinceArmed_ = false;
    switch (phase) {
        case Phase::Idle:
            timer_.start(settings_.idleTimeout);
            break;
        case Phase::Head:
            timer_.start(settings_.headerTimeout);
            break;
        case Phase::Body:
            timer_.start(settings_.bodyTimeout);
            break;
    }
}

void ConnectionGuard::onTimeout() {
    if (closing_) {
        finishClosing();
        return;
    }
    if (phase_ != Phase::Idle) {
        refuse(refusal(408, "Request timed out"));
        return;
    }
    // An answer still going out to a reader that keeps reading is not idle.
    if (socket_->bytesToWrite() > 0 && wroteSinceArmed_) {
        enter(Phase::Idle);
        return;
    }
    finishClosing();
}

void ConnectionGuard::refuse(const HttpResponse& response) {
    closing_ = true;
    refused_ = true;
    // The server must not see any more of this stream, nor answer it a second time.
    disconnect(socket_, &QIODevice::readyRead, nullptr, nullptr);
    connect(socket_, &QIODevice::readyRead, this, &ConnectionGuard::onReadyRead);
    if (socket_->isTransactionStarted())
        socket_->commitTransaction();
    socket_->skip(socket_->bytesAvailable());
    // A socket stops reading once its buffer is full and nobody empties it.
    socket_->setReadBufferSize(kRefusedReadBytes);

    const std::string text = serialize(response);
    socket_->write(text.data(), static_cast<qint64>(text.size()));
    // Once the answer is out, stop sending but keep the connection for a moment: closing with
    // unread bytes resets it, and a client that has not read the answer yet could lose it.
    const auto shutDownWhenFlushed = [this] {
        if (socket_->bytesToWrite() == 0 && socket_->state() == QAbstractSocket::ConnectedState)
            ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
    };
    connect(socket_, &QIODevice::bytesWritten, this, shutDownWhenFlushed);
    socket_->flush();
    shutDownWhenFlushed();
    timer_.start(kLinger);
}

void ConnectionGuard::dropRefusedBytes() {
    if (refusedBytesDropped_ < kRefusedReadBytes)
        refusedBytesDropped_ += std::max<qint64>(0, socket_->skip(socket_->bytesAvailable()));
}

void ConnectionGuard::finishClosing() {
    // Nothing left to send: an orderly close. Otherwise the reader has stalled: cut it.
    if (socket_->bytesToWrite() == 0)
        socket_->disconnectFromHost();
    else
        socket_->abort();
    socket_->deleteLater();
}

}  // namespace kinora::backend
