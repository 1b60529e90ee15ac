#pragma once

// Small HTTP/1.1 servers on loopback for the media cache, player and HTTP client tests:
// `MediaServer` serves bodies by path, counts requests, can hold answers back until released, cut
// a body short or trickle it; `FloodServer`, on a thread of its own, answers every request with
// an endless body as fast as the peer takes it and counts what it got out.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace kinora::testing {

/// Lets Qt deliver events until `done` holds or `timeoutMs` has passed; true when `done` holds.
inline bool processUntil(const std::function<bool()>& done, int timeoutMs = 10'000) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return done();
}

/// A well-formed MP4 file of exactly `size` bytes (at least 32): a file type box, an empty movie
/// box and a data box of `fill`.
inline QByteArray mp4File(int size, char fill = 'v') {
    const auto box = [](const char* type, const QByteArray& content) {
        const quint32 length = static_cast<quint32>(content.size() + 8);
        QByteArray head;
        for (int shift = 24; shift >= 0; shift -= 8) {
            head += static_cast<char>((length >> shift) & 0xff);
        }
        return head + type + content;
    };
    return box("ftyp", QByteArray("isom\0\0\0\0", 8)) + box("moov", {}) + box("mdat", QByteArray(size - 32, fill));
}

class MediaServer : public QObject {
public:
    struct Route {
        QByteArray body;
        int status = 200;
        /// Sends the headers (with the full length) and half of the body, then closes.
        bool cutShort = false;
        /// Answers only when `release` is called.
        bool held = false;
        /// Sends the body `trickle` bytes at a time, one piece every 20 ms.
        int trickle = 0;
    };

    MediaServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString& pathAndQuery) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pathAndQuery);
    }
    void route(const QString& path, Route route) { routes_[path] = std::move(route); }
    int requests(const QString& path) const { return counts_.value(path); }
    /// The user agents of the requests for `path`, in order.
    QList<QByteArray> agents(const QString& path) const { return agents_.value(path); }
    /// Held requests that are still connected.
    int heldCount() const {
        int open = 0;
        for (const auto& held : held_) {
            open += held.socket != nullptr && held.socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        }
        return open;
    }
    void release() {
        const auto waiting = std::exchange(held_, {});
        for (const auto& held : waiting) {
            if (held.socket != nullptr) {
                answer(held.socket, routes_.value(held.path));
            }
        }
    }

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QString path;
    };

    void onReadable(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
        const QByteArray agent = headerOf(request, "user-agent");
        pending_.remove(socket);
        const QString target = firstLine.size() > 1 ? QString::fromLatin1(firstLine[1]) : QString();
        const QString path = target.section(QLatin1Char('?'), 0, 0);
        counts_[path] += 1;
        agents_[path].append(agent);
        if (!routes_.contains(path)) {
            answer(socket, Route{.body = "not here", .status = 404});
            return;
        }
        if (routes_[path].held) {
            held_.push_back({socket, path});
            return;
        }
        answer(socket, routes_[path]);
    }

    static QByteArray headerOf(const QByteArray& request, const QByteArray& name) {
        for (const QByteArray& line : request.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name) {
                return line.mid(colon + 1).trimmed();
            }
        }
        return {};
    }

    static void answer(QTcpSocket* socket, const Route& route) {
        const QByteArray reason = route.status == 200 ? "OK" : route.status == 404 ? "Not Found" : "Error";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason + "\r\n";
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        socket->write(head);
        const QByteArray body = route.cutShort ? route.body.left(route.body.size() / 2) : route.body;
        if (route.trickle <= 0) {
            socket->write(body);
            socket->disconnectFromHost();
            return;
        }
        auto* drip = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, body, sent, step = route.trickle] {
            socket->write(body.mid(*sent, step));
            *sent += step;
            if (*sent >= body.size()) {
                drip->stop();
                socket->disconnectFromHost();
            }
        });
        drip->start(20);
    }

    QTcpServer server_;
    QMap<QString, Route> routes_;
    QMap<QString, int> counts_;
    QMap<QString, QList<QByteArray>> agents_;
    QMap<QTcpSocket*, QByteArray> pending_;
    std::vector<Held> held_;
};

/// Answers every request with `head` and then zeros without end, as fast as the peer reads
/// them, from a thread of its own (so that it keeps sending while the test's thread is busy).
/// The most a loopback connection can hold in flight in the kernel: the largest receive buffer
/// plus the largest send buffer that TCP grows to on this machine (8 MiB where that cannot be
/// read). A flooded client that stops reading still sees this much go out before it closes.
inline qint64 loopbackBufferBytes() {
    const auto largest = [](const char* path) -> qint64 {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const QList<QByteArray> sizes = file.readAll().simplified().split(' ');
        return sizes.size() == 3 ? sizes[2].toLongLong() : 0;
    };
    const qint64 both = largest("/proc/sys/net/ipv4/tcp_rmem") + largest("/proc/sys/net/ipv4/tcp_wmem");
    return both > 0 ? both : qint64{8} << 20;
}

class FloodServer {
public:
    explicit FloodServer(QByteArray head) : head_(std::move(head)) {
        context_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &context_, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~FloodServer() {
        QMetaObject::invokeMethod(
            &context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    /// Body bytes handed to the network so far.
    qint64 sent() const { return sent_.load(); }
    /// Connections closed so far.
    int closed() const { return closed_.load(); }

private:
    void listen() {
        server_ = std::make_unique<QTcpServer>();
        server_->listen(QHostAddress::LocalHost, 0);
        port_ = server_->serverPort();
        QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (!socket->property("answering").toBool()) {
                        socket->setProperty("answering", true);
                        socket->write(head_);
                        fill(socket);
                    }
                });
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { fill(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    ++closed_;
                    socket->deleteLater();
                });
            }
        });
    }
    /// Keeps a little waiting to go out, and counts what went.
    void fill(QTcpSocket* socket) {
        static const QByteArray kChunk(64 * 1024, '\0');
        const qint64 queued = socket->bytesToWrite();
        const qint64 before = socket->property("queued").toLongLong();
        sent_ += std::max<qint64>(before - queued, 0);
        qint64 now = queued;
        while (now < 2 * kChunk.size()) {
            socket->write(kChunk);
            now += kChunk.size();
        }
        socket->setProperty("queued", now);
    }

    QByteArray head_;
    QThread thread_;
    QObject context_;
    std::unique_ptr<QTcpServer> server_;
    quint16 port_ = 0;
    std::atomic<qint64> sent_{0};
    std::atomic<int> closed_{0};
};

}  // namespace kinora::testing
