#pragma once

// A small HTTP/1.1 server on loopback for the media cache and player tests: it serves bodies by
// path, counts requests, can hold answers back until released, and can cut a body short.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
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

class MediaServer : public QObject {
public:
    struct Route {
        QByteArray body;
        int status = 200;
        /// Sends the headers (with the full length) and half of the body, then closes.
        bool cutShort = false;
        /// Answers only when `release` is called.
        bool held = false;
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
        pending_.remove(socket);
        const QString target = firstLine.size() > 1 ? QString::fromLatin1(firstLine[1]) : QString();
        const QString path = target.section(QLatin1Char('?'), 0, 0);
        counts_[path] += 1;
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

    static void answer(QTcpSocket* socket, const Route& route) {
        const QByteArray reason = route.status == 200 ? "OK" : route.status == 404 ? "Not Found" : "Error";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason + "\r\n";
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        socket->write(head);
        socket->write(route.cutShort ? route.body.left(route.body.size() / 2) : route.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, Route> routes_;
    QMap<QString, int> counts_;
    QMap<QTcpSocket*, QByteArray> pending_;
    std::vector<Held> held_;
};

}  // namespace kinora::testing
