/*
 * Starts the backend executable as a child process and talks HTTP/1.1 to it over loopback sockets.
 * A Backend learns its port from the line the process prints; each request then takes its text
 * from rawRequest, a fresh connection from sendRaw and its result from parseReply. sendRaw parses
 * again after every arrival, so the parser has to tell an unfinished reply from a whole one.
 * BackendSuite holds one folder and one process in static pointers, and createFolder must run
 * before startBackend because the database path lies in that folder.
 */
#include "backend_harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace kinora::backend::testing {

namespace {

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Keeps no state between calls: it gets the whole text received so far and starts over. Text that
// does not begin with "HTTP/1.1 " gives nullopt too, so sendRaw keeps waiting on it until a read
// times out.
std::optional<Reply> parseReply(const std::string& data) {
    const std::size_t headerEnd = data.find("\r\n\r\n");
    if (headerEnd == std::string::npos || data.compare(0, 9, "HTTP/1.1 ") != 0)
        return std::nullopt;
    Reply reply;
    reply.status = std::stoi(data.substr(9, 3));
    std::size_t lineStart = data.find("\r\n");
    // lineStart rests on the CRLF before a header line, so the line's text begins two bytes later.
    // In "HTTP/1.1 200 OK\r\nA: b\r\n\r\n" it goes from 15 to 21, which is headerEnd, and the loop
    // stops.
    while (lineStart < headerEnd) {
        const std::size_t next = data.find("\r\n", lineStart + 2);
        const std::string line = data.substr(lineStart + 2, next - lineStart - 2);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            const auto valueStart = line.find_first_not_of(' ', colon + 1);
            // Lower-casing the name lets the content-length lookup below work however the server
            // spells it. A repeated header keeps its last value.
            reply.headers[lowerCase(line.substr(0, colon))] =
                valueStart == std::string::npos ? "" : line.substr(valueStart);
        }
        lineStart = next;
    }
    // Without a Content-Length the body counts as empty, and the reply is complete as soon as its
    // headers are.
    const std::size_t length =
        reply.headers.count("content-length") ? std::stoul(reply.headers["content-length"]) : 0;
    if (data.size() < headerEnd + 4 + length)
        return std::nullopt;
    reply.body = data.substr(headerEnd + 4, length);
    return reply;
}

// A Reply with status 0 means that the connection failed or that no bytes came for ten seconds.
// That limit applies to each wait, not to the whole exchange.
Reply sendRaw(quint16 port, const std::string& raw) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(raw.data(), static_cast<qint64>(raw.size()));
    socket.waitForBytesWritten(5000);
    std::string data;
    while (true) {
        if (auto reply = parseReply(data))
            return *reply;
        if (!socket.waitForReadyRead(10000))
            return {};
        data += socket.readAll().toStdString();
    }
}

Pushed pushBody(quint16 port, const std::string& head, std::uint64_t bodyBytes, int stallMs) {
    Pushed pushed;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Splits milliseconds into seconds and microseconds: 1500 becomes 1 and 500000. A stall of 0
    // would switch the timeouts off, and the calls below could then block without end.
    const timeval stall{stallMs / 1000, (stallMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof stall);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &stall, sizeof stall);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return pushed;
    }
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string piece(64 * 1024, 'x');
    while (pushed.sent < bodyBytes) {
        // The minimum keeps the total from passing bodyBytes: of 100000 bytes, 34464 are offered
        // once 65536 have left. MSG_NOSIGNAL turns a closed connection into an error result;
        // otherwise SIGPIPE could end the test process.
        const ssize_t n = ::send(fd, piece.data(), std::min<std::uint64_t>(piece.size(), bodyBytes - pushed.sent),
                                 MSG_NOSIGNAL);
        if (n <= 0)
            break;
        pushed.sent += static_cast<std::uint64_t>(n);
    }
    char buffer[4096];
    // Ends when the server closes, on an error, or after a silence of stallMs, so a connection the
    // server keeps open costs one such wait.
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        pushed.answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return pushed;
}

RawConnection::RawConnection(quint16 port, const QString& from) {
    // The local address must be bound before connecting, because the connection fixes it.
    if (!from.isEmpty())
        socket_.bind(QHostAddress(from));
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    socket_.waitForConnected(5000);
}

void RawConnection::send(const std::string& bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_.waitForBytesWritten(5000);
}

std::string RawConnection::readUntilClosed(int timeoutMs) {
    std::string data;
    // timeoutMs bounds each wait and starts anew after every arrival.
    while (socket_.state() == QAbstractSocket::ConnectedState &&
           socket_.waitForReadyRead(timeoutMs))
        data += socket_.readAll().toStdString();
    // Bytes that came in together with the close are still buffered once the state has changed;
    // this last read collects them.
    return data + socket_.readAll().toStdString();
}

// Discards whatever arrives while it waits, so a test that needs those bytes calls readUntilClosed
// instead.
bool RawConnection::closedWithin(int timeoutMs) {
    readUntilClosed(timeoutMs);
    return socket_.state() != QAbstractSocket::ConnectedState;
}

std::string RawConnection::readSome(int timeoutMs) {
    if (!socket_.waitForReadyRead(timeoutMs))
        return {};
    return socket_.readAll().toStdString();
}

Backend::Backend(const QString& database, const QString& mediaDir, BackendOptions options) {
    QStringList arguments = {QStringLiteral("--port"),      QStringLiteral("0"),
                             QStringLiteral("--db"),        database,
                             QStringLiteral("--media-dir"), mediaDir};
    if (options.key)
        arguments << QStringLiteral("--api-key") << QString::fromStdString(*options.key);
    process_.setProgram(QStringLiteral(KINORA_BACKEND_EXE));
    process_.setArguments(arguments + options.arguments);
    process_.setProcessEnvironment(options.environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error goes to a file beside the database. An old file is removed first, so that
    // reading from offset 0 shows this process's output alone.
    errorFile_ = database + QStringLiteral(".stderr");
    QFile::remove(errorFile_);
    process_.setStandardErrorFile(errorFile_);
    process_.start();
    const QRegularExpression ready(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)$"));
    // Port 0 lets the system choose, so the real port is known only from the ready line. If the
    // process exits or stays silent for 15 seconds, port_ remains 0, which startBackend checks.
    while (port_ == 0 && process_.waitForReadyRead(15000)) {
        while (process_.canReadLine()) {
            const auto match = ready.match(QString::fromUtf8(process_.readLine()).trimmed());
            if (match.hasMatch())
                port_ = static_cast<quint16>(match.captured(1).toUInt());
        }
    }
}

// Asks the process to end and kills it only after ten seconds. The last wait lets a killed process
// finish before its QProcess is destroyed.
Backend::~Backend() {
    process_.terminate();
    if (!process_.waitForFinished(10000))
        process_.kill();
    process_.waitForFinished(2000);
}

std::string Backend::takeErrorOutput() {
    QFile file(errorFile_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(errorRead_);
    const QByteArray text = file.readAll();
    errorRead_ += text.size();
    return text.toStdString();
}

std::string rawRequest(quint16 port, const std::string& method, const std::string& target,
                       const std::string& body, const std::optional<std::string>& authorization,
                       const std::string& extraHeaders) {
    std::string raw =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
    if (authorization)
        raw += "authorization: " + *authorization + "\r\n";
    // Pasted in as it is, so each line in extraHeaders must bring its own CRLF.
    raw += extraHeaders;
    // A POST states its length even when the body is empty, as Content-Length: 0.
    if (!body.empty() || method == "POST")
        raw += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n";
    return raw + "\r\n" + body;
}

Reply Backend::request(const std::string& method, const std::string& target,
                       const std::string& body, const std::optional<std::string>& authorization,
                       const std::string& extraHeaders) const {
    return sendRaw(port_, rawRequest(port_, method, target, body, authorization, extraHeaders));
}

json Backend::result(const std::string& target) const {
    const Reply reply = get(target);
    // Text that is not JSON parses to a discarded value instead of throwing, hence the is_object
    // checks before any member is read.
    const json envelope = reply.envelope();
    EXPECT_EQ(reply.status, 200) << target << ": " << reply.body;
    EXPECT_TRUE(envelope.is_object() && envelope.value("success", false))
        << target << ": " << reply.body;
    return envelope.is_object() && envelope.contains("result") ? envelope["result"] : json();
}

json Backend::submit(const std::string& userId, const json& values) const {
    const json body = json::array({{{"user_id", userId}, {"assessment_values", values}}});
    const Reply reply = request("POST", "/api/v1/assessment_values", body.dump());
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.envelope();
}

std::string firstMediaTarget(const QString& mediaDir, const QString& subfolder) {
    QDirIterator files(mediaDir + QLatin1Char('/') + subfolder, QDir::Files,
                       QDirIterator::Subdirectories);
    if (!files.hasNext())
        return {};
    return "/media/" + QDir(mediaDir).relativeFilePath(files.next()).toStdString();
}

// Static because GoogleTest builds a new fixture object for each test, while the folder and the
// process must outlive them all.
QTemporaryDir* BackendSuite::folder_ = nullptr;
Backend* BackendSuite::backend_ = nullptr;

void BackendSuite::createFolder() {
    folder_ = new QTemporaryDir();
    ASSERT_TRUE(folder_->isValid());
}

void BackendSuite::startBackend(const QString& mediaDir, BackendOptions options) {
    backend_ = new Backend(databasePath(), mediaDir, std::move(options));
    ASSERT_NE(backend_->port(), 0) << "the backend did not start";
}

void BackendSuite::TearDownTestSuite() {
    // The process has to end before the folder holding its database is removed. Deleting null is
    // harmless, so this also works when startBackend was never reached.
    delete backend_;
    delete folder_;
    backend_ = nullptr;
    folder_ = nullptr;
}

// A code of -1 also covers a program that could not be started, since waiting for it fails as
// well.
ExitResult runUntilExit(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProgram(QStringLiteral(KINORA_BACKEND_EXE));
    process.setArguments(arguments);
    process.start();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return {-1, process.readAllStandardError().toStdString()};
    }
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

}  // namespace kinora::backend::testing
