// A bounded load run on loopback: parallel clients mixing reads and submissions while slow and
// half-open connections sit on the server. Nothing may go unanswered and every acknowledged
// submission must be listed afterwards. Prints requests per second and latencies.
#include "backend_harness.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace kinora::backend::testing;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 8;
constexpr int kSlowConnections = 24;
constexpr auto kLoadPhase = std::chrono::seconds(10);
constexpr int kMaxRequestsPerClient = 100000; // the phase ends on time

// Each client thread writes only its own log, and the test reads the logs after waiting for the
// threads, so no lock is needed.
struct ClientLog {
    std::vector<double> latenciesMs;
    int failures = 0;
    std::string firstFailure;
    std::set<int> acknowledgedIds;
};

// One client: requests back to back until the phase ends, every fourth one a submission.
void runClient(quint16 port, int client, const std::string& mediaTarget, Clock::time_point end,
               ClientLog& log) {
    const std::string userId = "load-" + std::to_string(client);
    // The deadline is checked between requests only, so one that began in time is still awaited
    // and measured after the phase has ended.
    for (int i = 0; i < kMaxRequestsPerClient && Clock::now() < end; ++i) {
        std::string raw;
        switch (i % 4) {
            case 0: {
                const json body = json::array(
                    {{{"user_id", userId}, {"assessment_values", {{"4", std::to_string(i % 4)}}}}});
                raw = rawRequest(port, "POST", "/api/v1/assessment_values", body.dump());
                break;
            }
            case 1:
                raw = rawRequest(port, "GET", "/api/v1/assessments?user_id=" + userId);
                break;
            case 2:
                raw = rawRequest(port, "GET",
                                 "/api/v1/body_segments/body_segment_exercises?user_id=" + userId);
                break;
            default:
                // Asks for the first 4096 bytes without a key; a served range comes back as 206,
                // which is why the check below accepts that besides 200.
                raw = rawRequest(port, "GET", mediaTarget, {}, std::nullopt,
                                 "Range: bytes=0-4095\r\n");
                break;
        }
        const auto started = Clock::now();
        const Reply reply = sendRaw(port, raw);
        // Failed requests are timed as well, so the printed request count and latencies include
        // them.
        log.latenciesMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        if (reply.status != 200 && reply.status != 206) {
            // Only the first failure keeps its text, as later ones often follow from it; the
            // counter still records them all.
            if (log.failures++ == 0)
                log.firstFailure = std::to_string(reply.status) + " " + reply.body.substr(0, 200);
            continue;
        }
        if (i % 4 != 0)
            continue;
        const json envelope = reply.envelope();
        // A 200 to a submission lists the stored rows with their ids. These are the server's
        // promise, which the test checks against the listing at the end.
        for (const auto& row : envelope["result"])
            log.acknowledgedIds.insert(row["id"].get<int>());
    }
}

// Keeps connections open that send part of a request (or nothing) and then stall; whenever the
// server cuts one, it is opened again. They come from the loopback addresses in `from`, in turn.
void runSlowConnections(quint16 port, int count, const std::vector<QString>& from,
                        const std::atomic<bool>& stop, std::atomic<int>& opened) {
    // Three ways to stall: silence, a head without its closing blank line, and a full head that
    // announces 1000 bytes followed by only 11.
    const std::vector<std::string> stalls = {
        "",
        "GET /api/v1/assessments HTTP/1.1\r\nHost: 127.0.0.1\r\n",
        std::string("POST /api/v1/assessment_values HTTP/1.1\r\nauthorization: Apikey ") + kKey +
            "\r\nContent-Length: 1000\r\n\r\n[{\"user_id\"",
    };
    // Starts as null pointers, so the first pass opens every connection through the same branch
    // that later reopens the cut ones.
    std::vector<std::unique_ptr<QTcpSocket>> sockets(static_cast<std::size_t>(count));
    while (!stop) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            auto& socket = sockets[i];
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                // This thread runs no event loop, so it is this wait that lets the socket notice
                // data or a close and change its state. It takes up to 5 ms for each open socket,
                // so a pass over 200 of them can last about a second.
                socket->waitForReadyRead(5);
                socket->readAll();
                continue;
            }
            socket = std::make_unique<QTcpSocket>();
            // Binding picks the source address by position: with four addresses, 100 sockets give
            // each address 25.
            socket->bind(QHostAddress(from[i % from.size()]));
            socket->connectToHost(QStringLiteral("127.0.0.1"), port);
            // A socket that fails to connect is not counted and gets replaced on the next pass.
            if (!socket->waitForConnected(2000))
                continue;
            ++opened;
            const std::string& stall = stalls[i % stalls.size()];
            socket->write(stall.data(), static_cast<qint64>(stall.size()));
            socket->waitForBytesWritten(1000);
        }
    }
}

// Takes a copy, as it sorts the values. The index is rounded down: for 5 values and 0.95 it is
// 0.95 * 4 = 3.8, so the fourth smallest is returned. The list must not be empty, or size() - 1
// would wrap around.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

TEST(BackendLoad, MixedClientsBesideSlowConnectionsAreAllAnsweredAndNothingIsLost) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mediaDir = QStringLiteral(KINORA_BACKEND_MEDIA_DIR);
    // Time-outs of 1 s make the server cut each stalled connection several times within the 10 s
    // phase.
    const Backend backend(dir.filePath(QStringLiteral("load.db")), mediaDir,
                          BackendOptions{{QStringLiteral("--header-timeout"), QStringLiteral("1"),
                                          QStringLiteral("--body-timeout"), QStringLiteral("1")}});
    ASSERT_NE(backend.port(), 0);
    const std::string mediaTarget = firstMediaTarget(mediaDir, QStringLiteral("videos"));
    ASSERT_FALSE(mediaTarget.empty());

    std::atomic<bool> stop{false};
    std::atomic<int> slowOpened{0};
    std::unique_ptr<QThread> slow(QThread::create(
        [&] { runSlowConnections(backend.port(), kSlowConnections, {QStringLiteral("127.0.0.1")}, stop,
                           slowOpened);
        }));
    // The thread uses locals of this test by reference. From here until slow->wait() the test must
    // not return early, so no ASSERT may stand in between.
    slow->start();

    // Given its full size before any thread starts, because each thread keeps a reference to its
    // element and growing the vector would move them.
    std::vector<ClientLog> logs(kClients);
    std::vector<std::unique_ptr<QThread>> clients;
    const auto started = Clock::now();
    const auto end = started + kLoadPhase;
    for (int c = 0; c < kClients; ++c) {
        // The client number is captured by value, since the loop changes c while the threads are
        // already running.
        clients.emplace_back(
            QThread::create([&, c] { runClient(backend.port(), c, mediaTarget, end, logs[c]); }));
        clients.back()->start();
    }
    for (auto& client : clients)
        client->wait();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Set only after the clients are done, so the slow connections stay on the server for the
    // whole measured time.
    stop = true;
    slow->wait();

    std::vector<double> latencies;
    for (const auto& log : logs) {
        latencies.insert(latencies.end(), log.latenciesMs.begin(), log.latenciesMs.end());
        EXPECT_EQ(log.failures, 0) << log.firstFailure;
    }
    // Guards percentile, which needs at least one value.
    ASSERT_FALSE(latencies.empty());
    const double perSecond = static_cast<double>(latencies.size()) / seconds;
    std::cout << "load: " << latencies.size() << " requests in " << seconds << " s = " << perSecond
              << " req/s; latency p50 " << percentile(latencies, 0.5) << " ms, p95 "
              << percentile(latencies, 0.95) << " ms, worst " << percentile(latencies, 1.0)
              << " ms; " << slowOpened.load() << " slow connections opened\n";
    ::testing::Test::RecordProperty("requests_per_second", static_cast<int>(perSecond));
    // The first pass opens at most 24, so a higher count can only come from reopening.
    EXPECT_GT(slowOpened, kSlowConnections)
        << "the server cut stalled connections, so they were reopened";

    // Each acknowledged id must be among the listed rows. Extra rows are allowed, as a write may
    // be stored although its answer was lost.
    for (int c = 0; c < kClients; ++c) {
        std::set<int> listed;
        for (const auto& row :
             backend.result("/api/v1/assessment_values?user_id=load-" + std::to_string(c)))
            listed.insert(row["id"].get<int>());
        for (const int id : logs[c].acknowledgedIds)
            EXPECT_TRUE(listed.count(id)) << "acknowledged row " << id << " is missing";
        // Without any acknowledged row the loop above would pass without checking anything.
        EXPECT_FALSE(logs[c].acknowledgedIds.empty());
    }
}

// Clients that each send one request at a time, beside stalled connections from a few other
// addresses that outnumber the server's places (kept open with the default time-outs, reopened
// when cut): every one of their requests is answered.
TEST(BackendLoad, NormalClientsAreAnsweredBesideHundredsOfStalledConnections) {
    constexpr int kNormalClients = 4;
    constexpr int kRequestsPerClient = 15;
    const std::vector<QString> hostile = {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"),
                                          QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5")};
    // Spread over the four addresses, this makes 25 and then 50 stalled connections for each,
    // every time against a new backend and database.
    for (const int stalled : {100, 200}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const Backend backend(dir.filePath(QStringLiteral("crowd.db")),
                              QStringLiteral(KINORA_BACKEND_MEDIA_DIR));
        ASSERT_NE(backend.port(), 0);

        std::atomic<bool> stop{false};
        std::atomic<int> opened{0};
        std::unique_ptr<QThread> slow(
            QThread::create([&] { runSlowConnections(backend.port(), stalled, hostile, stop, opened); }));
        slow->start();
        const auto openBy = Clock::now() + std::chrono::seconds(20);
        // Lets the crowd build up before the normal clients begin, for 20 s at most. The counter
        // includes reopened connections, so it tells how many were opened and not how many are
        // open at this moment.
        while (opened < stalled && Clock::now() < openBy)
            QThread::msleep(10);
        // EXPECT, because an ASSERT would leave the test while the slow thread is still running on
        // its locals.
        EXPECT_GE(opened.load(), stalled);

        std::atomic<int> answered{0};
        std::atomic<int> lastFailure{-1};  // the status of a failed request, 0 for none at all
        std::vector<std::unique_ptr<QThread>> clients;
        for (int c = 0; c < kNormalClients; ++c) {
            clients.emplace_back(QThread::create([&, c] {
                const std::string raw =
                    rawRequest(backend.port(), "GET", "/api/v1/assessments?user_id=crowd-" + std::to_string(c));
                for (int i = 0; i < kRequestsPerClient; ++i) {
                    const int status = sendRaw(backend.port(), raw).status;
                    if (status == 200)
                        ++answered;
                    else
                        lastFailure = status;
                }
            }));
            clients.back()->start();
        }
        for (auto& client : clients)
            client->wait();
        stop = true;
        slow->wait();

        // 4 clients with 15 requests each make 60, and a single one that does not get a 200 fails
        // the test.
        constexpr int kSent = kNormalClients * kRequestsPerClient;
        std::cout << "beside " << stalled << " stalled connections: " << answered.load() << " of "
                  << kSent << " normal requests answered\n";
        EXPECT_EQ(answered.load(), kSent)
            << "beside " << stalled << " stalled connections; a failed one got " << lastFailure.load();
    }
}

}  // namespace
