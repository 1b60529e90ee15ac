// Test harness for kinora-sample-backend: the real executable started on 127.0.0.1 with port 0,
// spoken to over plain HTTP with raw sockets.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kinora::backend::testing {

using nlohmann::json;

inline constexpr const char* kKey = "test-key";

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;

    [[nodiscard]] json envelope() const { return json::parse(body, nullptr, false); }
    [[nodiscard]] std::string header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

// Reads one response from text that starts with it; nullopt while it is incomplete.
std::optional<Reply> parseReply(const std::string& data);

// Sends one raw HTTP request on a new connection and reads one response (by its Content-Length).
// Safe to call from several threads at once.
Reply sendRaw(quint16 port, const std::string& raw);

struct Pushed {
    std::uint64_t sent = 0;  // body bytes that left
    std::string answer;      // everything the server sent back
};

// Sends `head` and then up to `bodyBytes` bytes of body over a plain socket for as long as the
// server takes them (a piece that cannot leave within `stallMs` ends it, and so does a closed
// connection), then reads the answer. Unlike QTcpSocket it goes on sending after the server has
// ended its side of the connection, as a client that does not listen would.
Pushed pushBody(quint16 port, const std::string& head, std::uint64_t bodyBytes, int stallMs);

// One connection driven by hand: send pieces, then read whatever the server answers.
class RawConnection {
public:
    // `from`: the local address to connect from (any of 127.0.0.0/8 makes another peer).
    explicit RawConnection(quint16 port, const QString& from = {});
    [[nodiscard]] bool connected() const {
        return socket_.state() == QAbstractSocket::ConnectedState;
    }
    void send(const std::string& bytes);
    // Everything the server sends until it closes the connection (waits at most timeoutMs).
    std::string readUntilClosed(int timeoutMs = 10000);
    // True when the server closed the connection within timeoutMs.
    bool closedWithin(int timeoutMs);
    // Waits at most timeoutMs for bytes; an empty result means none came.
    std::string readSome(int timeoutMs);

private:
    QTcpSocket socket_;
};

struct BackendOptions {
    QStringList arguments;                  // beyond --port 0, --db and --media-dir
    std::optional<std::string> key = kKey;  // given as --api-key when set
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

class Backend {
public:
    Backend(const QString& database, const QString& mediaDir, BackendOptions options = {});
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    [[nodiscard]] quint16 port() const { return port_; }
    [[nodiscard]] qint64 processId() const { return process_.processId(); }
    // What the server wrote to its error output since the last call.
    std::string takeErrorOutput();

    Reply request(const std::string& method, const std::string& target,
                  const std::string& body = {},
                  const std::optional<std::string>& authorization = std::string("Apikey ") + kKey,
                  const std::string& extraHeaders = {}) const;
    Reply get(const std::string& target) const { return request("GET", target); }
    // The "result" of a successful call; fails the test otherwise.
    json result(const std::string& target) const;
    json submit(const std::string& userId, const json& values) const;

private:
    QProcess process_;
    QString errorFile_;  // the server's error output goes here, so a test reads all of it at once
    qint64 errorRead_ = 0;
    quint16 port_ = 0;
};

// The raw text of a request as the harness sends it.
std::string rawRequest(quint16 port, const std::string& method, const std::string& target,
                       const std::string& body = {},
                       const std::optional<std::string>& authorization = std::string("Apikey ") +
                                                                         kKey,
                       const std::string& extraHeaders = {});

// The URL path of the first file found in a subfolder of the media folder ("/media/images/...").
std::string firstMediaTarget(const QString& mediaDir, const QString& subfolder);

// Base of a test suite that shares one backend: a temporary folder, and the backend on a database
// in it. A suite calls createFolder(), prepares what it needs there, then startBackend().
class BackendSuite : public ::testing::Test {
protected:
    static void createFolder();
    static void startBackend(const QString& mediaDir, BackendOptions options = {});
    static void TearDownTestSuite();

    static QString path(const char* name) { return folder_->filePath(QString::fromLatin1(name)); }
    static QString databasePath() { return path("shared.db"); }
    static Backend& server() { return *backend_; }

private:
    static QTemporaryDir* folder_;
    static Backend* backend_;
};

struct ExitResult {
    int code = -1;
    std::string errorOutput;
};

// Runs the backend with these arguments until it exits by itself (or is stopped after timeoutMs).
ExitResult runUntilExit(const QStringList& arguments, int timeoutMs = 15000);

}  // namespace kinora::backend::testing
