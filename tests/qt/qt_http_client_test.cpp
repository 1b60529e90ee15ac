/*
 * Checks the Qt HTTP client over real loopback connections, then the module's repositories on top
 * of it. In the first half a scripted server in the same thread records each request and sends
 * whatever answer the test has set; in the second half the sample backend runs as a process with a
 * database of its own. Both halves use await, which starts a task and turns the Qt event loop
 * until a value or an error text is there. Client and scripted server both depend on that loop, so
 * a test must wait through it and never block. The second half is compiled only when the sample
 * backend was built.
 */
#include "platform/qt/qt_http_client.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/error/backend_error.h"
#include "core/store/store.h"
#include "features/assessments/data/assessments_repository.h"
#include "features/health_score/data/health_score_repository.h"
#include "features/prescriptions/data/exercises_repository.h"
#include "features/workout/data/workout_repository.h"
#include "persistence/module_keys_manager.h"
#include "platform/qt/qt_event_loop.h"
#include "file_cache_test_server.h"
#include "sample_backend_process.h"
#include "services/api_client.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

// An upper bound for waits that end as soon as their condition holds, so a passing test does not
// spend it.
constexpr int kWaitMs = 10'000;

template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<std::string> error;  // what() of the failure
    // This asks whether a value is present and not what it is, so a result of 0 or false counts as
    // finished too.
    bool finished() const { return value || error; }
};

/// Runs a task on the Qt event loop until it ends (or a generous guard time passes).
template <class T>
Outcome<T> await(Task<T> task) {
    // Both callbacks write to this local by reference, and the handle is kept until the wait is
    // over. If the time runs out, the expectation fails and the outcome has neither value nor
    // error.
    Outcome<T> outcome;
    auto handle = start(
        std::move(task), [&](T value) { outcome.value.emplace(std::move(value)); },
        [&](std::exception_ptr error) {
            // The text of an exception_ptr can only be read by rethrowing it. The tests compare
            // this text, so it is kept instead of the exception.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                outcome.error = e.what();
            }
        });
    // qWaitFor processes events while it waits, which the client's replies and the scripted
    // server's sockets need in order to move at all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.finished(); }, kWaitMs)) << "no result";
    return outcome;
}

// ---- the adapter against a scripted HTTP server ----

/// A loopback HTTP/1.1 server that records each request and answers with a scripted response
/// (an empty one: no answer at all).
class ScriptedServer {
public:
    struct Request {
        QByteArray head;  // request line and headers
        QByteArray body;
        // A recorded request outlives its connection. The QPointer turns null when the socket is
        // deleted after a disconnect.
        QPointer<QTcpSocket> socket;  // for answers that go on after the first write
        QByteArray line() const { return head.left(head.indexOf("\r\n")); }
        // Names are compared without regard to case and the first match wins. Only the first colon
        // separates, so "a: b:c" gives "b:c". A header that is absent gives an empty array, which
        // onData reads as a length of 0.
        QByteArray header(const QByteArray& name) const {
            for (const QByteArray& row : head.split('\n')) {
                const QByteArray trimmed = row.trimmed();
                const int colon = trimmed.indexOf(':');
                if (colon > 0 && trimmed.left(colon).toLower() == name.toLower()) {
                    return trimmed.mid(colon + 1).trimmed();
                }
            }
            return {};
        }
    };

    ScriptedServer() {
        // Port 0 lets the system choose a free port, which origin() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { onData(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    // Counting the closed connections is how a test sees that the client has
                    // really dropped a request.
                    ++disconnects;
                    // The socket is still emitting its signal here, so it is deleted later and not
                    // on the spot.
                    socket->deleteLater();
                });
            }
        });
    }

    QByteArray origin() const {
        return "http://127.0.0.1:" + QByteArray::number(server_.serverPort());
    }

    // The length is taken from the body, so the client knows where the answer ends. Each extra
    // header must bring its own line end, as in "Location: /base/moved\r\n", because the blank
    // line follows directly.
    static QByteArray response(int status, const QByteArray& reason, const QByteArray& body,
                               const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
               "\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    }

    // Called from onData for each complete request. A test replaces it before sending; locals that
    // it captures by reference must live until the answer has been given.
    std::function<QByteArray(const Request&)> respond = [](const Request&) {
        return response(200, "OK", R"({"success":true})");
    };
    std::vector<Request> received;
    int disconnects = 0;

private:
    // A request may arrive in pieces, so the bytes are gathered per socket until it is complete.
    // With a head of 100 bytes and a Content-Length of 5, nothing happens before 100 + 4 + 5 = 109
    // bytes are there; the 4 are the blank line's. Bytes beyond that stay in the buffer.
    void onData(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return;
        }
        Request request{buffer.left(headEnd), {}, socket};
        const qsizetype length = request.header("content-length").toLongLong();
        if (buffer.size() < headEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        // Recorded before the answer is made, so a test can find the request even when no answer
        // is sent.
        received.push_back(request);
        const QByteArray answer = respond(request);
        // With an empty answer nothing is written and the connection stays open, which is how the
        // tests get a silent server.
        if (!answer.isEmpty()) {
            socket->write(answer);
        }
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

class QtHttpClientTest : public ::testing::Test {
protected:
    // The base URL has a path of its own, so the recorded request lines show whether it is put
    // before the request's path. The client works on the fixture's network manager and must not
    // outlive it.
    QtHttpClient client(HttpTimeouts timeouts = {},
                        std::optional<std::size_t> maxBodyBytes = std::nullopt) {
        return QtHttpClient(&network,
                            HttpClientConfig{.baseUrl = (server.origin() + "/base").toStdString(),
                                             .headers = {{"authorization", "Apikey secret-key"}},
                                             .maxBodyBytes = maxBodyBytes},
                            timeouts);
    }

    QNetworkAccessManager network;
    ScriptedServer server;
};

TEST_F(QtHttpClientTest, GetSendsPathEncodedQueryAndDefaultHeaders) {
    server.respond = [](const ScriptedServer::Request&) {
        return ScriptedServer::response(200, "OK", R"({"success":true,"result":[]})");
    };
    auto http = client();
    // The value contains a space, "&" and "=", and the second name contains brackets. Unencoded,
    // the value would end at "&" and add a parameter "admin" to the query.
    const auto outcome = await(awaitCallback(
        http.get("/api/v1/x", {{"user_id", "u 1&admin=true"}, {"available_equipment[3]", "3"}})));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    EXPECT_EQ(outcome.value->status, 200);
    EXPECT_EQ(outcome.value->body, R"({"success":true,"result":[]})");

    // The space arrives as "+", "&" as %26, "=" as %3D and the brackets as %5B and %5D, with the
    // parameters in the order given.
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].line(),
              "GET /base/api/v1/x?user_id=u+1%26admin%3Dtrue&available_equipment%5B3%5D=3 "
              "HTTP/1.1");
    EXPECT_EQ(server.received[0].header("authorization"), "Apikey secret-key");
}

TEST_F(QtHttpClientTest, PostSendsTheJsonTextAsApplicationJson) {
    auto http = client();
    const std::string body = R"([{"user_id":"u-1","assessment_values":{"12":"0.4"}}])";
    const auto outcome = await(awaitCallback(http.post("/api/v1/assessment_values", body)));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].line(), "POST /base/api/v1/assessment_values HTTP/1.1");
    EXPECT_EQ(server.received[0].header("content-type"), "application/json");
    EXPECT_EQ(server.received[0].header("authorization"), "Apikey secret-key");
    // The body must arrive exactly as it was passed in, without being parsed and written anew.
    EXPECT_EQ(server.received[0].body.toStdString(), body);
}

TEST_F(QtHttpClientTest, OnlyStatuses200To299Succeed) {
    // The status alone decides: 299 with an unusual reason succeeds, while 404 fails although its
    // body says success. The error text takes the reason from the server's status line and the
    // path as the caller gave it, without the "/base" in front.
    const struct {
        int status;
        QByteArray reason;
        QByteArray body;
        std::optional<std::string> error;
    } cases[] = {
        {204, "No Content", "", std::nullopt},
        {299, "Whatever", "{}", std::nullopt},
        {401, "Unauthorized", R"({"success":false})", "HTTP 401 Unauthorized for GET /api/v1/x"},
        {404, "Not Found", R"({"success":true})", "HTTP 404 Not Found for GET /api/v1/x"},
        {418, "I'm a teapot", "", "HTTP 418 I'm a teapot for GET /api/v1/x"},
        {500, "Internal Server Error", "oops", "HTTP 500 Internal Server Error for GET /api/v1/x"},
    };
    auto http = client();
    for (const auto& c : cases) {
        server.respond = [&c](const ScriptedServer::Request&) {
            return ScriptedServer::response(c.status, c.reason, c.body);
        };
        const auto outcome = await(awaitCallback(http.get("/api/v1/x", {})));
        // For a success both sides are empty optionals, so this also checks that no error was
        // reported.
        EXPECT_EQ(outcome.error, c.error) << c.status;
        EXPECT_EQ(outcome.value.has_value(), !c.error) << c.status;
    }
}

TEST_F(QtHttpClientTest, ASilentServerEndsInATimeOutAndARefusedConnectionInAnError) {
    server.respond = [](const ScriptedServer::Request&) { return QByteArray(); };
    // The limit is short to keep the test quick, and the error text must name the configured
    // number.
    auto slow = client({.silence = 300ms});
    const auto silent = await(awaitCallback(slow.get("/api/v1/x", {})));
    EXPECT_EQ(silent.error, "no answer within 300 ms for GET /api/v1/x");

    // Listening and closing again yields a port that was free a moment ago, so a connection to it
    // should be refused at once and not run into a time limit.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    QtHttpClient refused(&network,
                         HttpClientConfig{.baseUrl = "http://127.0.0.1:" + std::to_string(port)});
    EXPECT_EQ(await(awaitCallback(refused.get("/api/v1/x", {}))).error,
              "connection refused for GET /api/v1/x");

    QtHttpClient invalid(&network, HttpClientConfig{.baseUrl = ""});
    EXPECT_EQ(await(awaitCallback(invalid.get("/api/v1/x", {}))).error,
              "invalid base URL for GET /api/v1/x");
}

// At one byte every 20 ms the announced 100000 bytes would take 2000 seconds, and the silence
// limit starts afresh with each byte. Only the limit for the whole request can end it, after 500
// ms and roughly 25 bytes.
TEST_F(QtHttpClientTest, AnAnswerThatTricklesEndsAtTheRequestsDeadline) {
    // A byte every 20 ms: never silent for the 200 ms that the silence limit allows.
    server.respond = [](const ScriptedServer::Request& request) {
        // The timer is a child of the socket and goes with it, so it cannot write to a closed
        // connection's deleted socket.
        auto* drip = new QTimer(request.socket);
        QObject::connect(drip, &QTimer::timeout, request.socket, [socket = request.socket] {
            socket->write("x");
        });
        // The first tick needs the event loop, which runs again only after onData has written the
        // head returned below, so no drip can come before it.
        drip->start(20ms);
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    };
    auto http = client({.silence = 200ms, .whole = 500ms});
    const auto outcome = await(awaitCallback(http.get("/api/v1/x", {})));
    EXPECT_EQ(outcome.error, "no complete answer within 500 ms for GET /api/v1/x");
    // An error for the caller is not enough: the server must also see the connection end, or the
    // drip would go on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.disconnects == 1; }, kWaitMs))
        << "the connection is closed";
}

TEST_F(QtHttpClientTest, AnAnswerLongerThanTheLimitFailsWithoutWaitingForTheRest) {
    const QByteArray limitBody(1000, ' ');
    // With a limit of 1000, exactly 1000 bytes pass and 1001 fail. The chunked case announces no
    // total: 7d0 is hexadecimal for 2000, and the closing empty chunk is left out, so the client
    // has to count what it receives and stop by itself.
    const struct {
        const char* name;
        QByteArray answer;
        std::optional<std::string> error;
    } cases[] = {
        {"at the limit", ScriptedServer::response(200, "OK", limitBody), std::nullopt},
        {"one byte more", ScriptedServer::response(200, "OK", limitBody + " "),
         "an answer longer than 1000 bytes for GET /api/v1/x"},
        // Only the length is sent: waiting for the body would take the whole silence limit.
        {"announced longer", "HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n{",
         "an answer longer than 1000 bytes for GET /api/v1/x"},
        {"without a length", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n" +
                                 QByteArray(2000, ' ') + "\r\n",
         "an answer longer than 1000 bytes for GET /api/v1/x"},
    };
    // The silence limit of 20 seconds is longer than the 10 seconds await allows, so a client that
    // waited for the missing body would fail the test with no result.
    auto http = client({.silence = 20s}, 1000);
    for (const auto& c : cases) {
        server.respond = [&c](const ScriptedServer::Request&) { return c.answer; };
        const auto outcome = await(awaitCallback(http.get("/api/v1/x", {})));
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_EQ(outcome.value.has_value(), !c.error) << c.name;
    }
}

TEST_F(QtHttpClientTest, AnEndlessAnswerIsReadNoFurtherThanALittlePastTheLimit) {
    // 1 << 20 is 1048576, the number that the error text must name.
    constexpr std::size_t kLimit = 1 << 20;
    // How far a flood gets before the abort varies from run to run.
    for (int run = 0; run < 3; ++run) {
        // The head has no length, so nothing tells the client beforehand that the answer is too
        // long.
        testing::FloodServer flood("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        QtHttpClient http(&network, HttpClientConfig{.baseUrl = flood.url("").toStdString(), .maxBodyBytes = kLimit});
        const auto outcome = await(awaitCallback(http.get("/api/v1/x", {})));
        EXPECT_EQ(outcome.error, "an answer longer than 1048576 bytes for GET /api/v1/x");
        // Waiting for the connection to close comes first, so that the amount sent is compared
        // after the flood has ended. The bound is 1048576 + 262144 bytes plus the loopback
        // buffers, since bytes can leave the server without having been read by the client.
        ASSERT_TRUE(QTest::qWaitFor([&] { return flood.closed() == 1; }, kWaitMs));
        // The limit, the client's read-ahead and what the loopback's buffers hold.
        EXPECT_LT(flood.sent(), qint64{kLimit} + (256 << 10) + testing::loopbackBufferBytes()) << "run " << run;
    }
}

TEST_F(QtHttpClientTest, RedirectsAreFollowedOnlyWithinTheOrigin) {
    // A second server on the same host differs from the first in its port alone, and that already
    // makes it another origin.
    ScriptedServer elsewhere;
    server.respond = [&elsewhere](const ScriptedServer::Request& request) {
        // The space after the path makes the match exact, so the request for /base/moved falls
        // through to the final answer.
        if (request.line().startsWith("GET /base/same ")) {
            return ScriptedServer::response(302, "Found", "", "Location: /base/moved\r\n");
        }
        if (request.line().startsWith("GET /base/away ")) {
            return ScriptedServer::response(302, "Found", "",
                                            "Location: " + elsewhere.origin() + "/stolen\r\n");
        }
        return ScriptedServer::response(200, "OK", R"({"moved":true})");
    };
    auto http = client();

    const auto same = await(awaitCallback(http.get("/same", {})));
    ASSERT_TRUE(same.value) << same.error.value_or("");
    EXPECT_EQ(same.value->body, R"({"moved":true})");
    // Two requests are expected, the first one and the one that follows the redirect. The second
    // must carry the authorization header again.
    ASSERT_EQ(server.received.size(), 2u);
    EXPECT_EQ(server.received[1].line(), "GET /base/moved HTTP/1.1");
    EXPECT_EQ(server.received[1].header("authorization"), "Apikey secret-key");

    const auto away = await(awaitCallback(http.get("/away", {})));
    ASSERT_TRUE(away.error);
    EXPECT_TRUE(away.error->starts_with("redirect refused")) << *away.error;
    EXPECT_TRUE(away.error->ends_with(" for GET /away")) << *away.error;
    // Error texts can end up in logs, so the key must not appear in them.
    EXPECT_EQ(away.error->find("secret-key"), std::string::npos);
    // That nothing was sent can only be seen after giving a stray request time to arrive, and the
    // other server needs the event loop to notice one.
    QTest::qWait(50);
    EXPECT_TRUE(elsewhere.received.empty()) << "the key must not reach another origin";
}

TEST_F(QtHttpClientTest, DroppingTheTaskAbortsTheRequest) {
    server.respond = [](const ScriptedServer::Request&) { return QByteArray(); };
    auto http = client();
    bool delivered = false;
    auto handle = start(
        awaitCallback(http.get("/api/v1/x", {})), [&](HttpResponse) { delivered = true; },
        [&](std::exception_ptr) { delivered = true; });
    // The request must have reached the server before it is cancelled; otherwise the test would
    // not show that a running request is aborted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.received.empty(); }, kWaitMs));

    handle.cancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.disconnects == 1; }, kWaitMs))
        << "the connection is closed";
    // Gives a late callback the chance to run before the check. Both callbacks set the flag, so a
    // cancelled task must report neither a value nor an error.
    QTest::qWait(20);
    EXPECT_FALSE(delivered);
}

// ---- the repositories against the sample backend ----

#ifdef KINORA_BACKEND_EXE

/// The sample backend with this suite's wait.
class SampleBackend : public testing::SampleBackendProcess {
public:
    SampleBackend(const QString& databasePath, const QString& apiKey)
        : SampleBackendProcess(QStringLiteral(KINORA_BACKEND_EXE), databasePath, apiKey, kWaitMs) {}
};

// Each test gets a backend with a new database and a store whose HTTP client is the Qt one. The
// repositories are read from that store, so their calls take the same path as in the module: key
// and address from the module keys, then the client, then the backend.
class BackendRoundTrip : public ::testing::Test {
protected:
    static constexpr const char* kKey = "round-trip-key";
    // The space and the "&" make the calls that carry the user depend on correct encoding.
    static constexpr const char* kUser = "it user&1";

    // The address is known only once the backend runs, so the module keys are set after the start.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        backend = std::make_unique<SampleBackend>(databasePath(), kKey);
        ASSERT_FALSE(backend->url().empty()) << "the sample backend did not start";
        configure(kKey, backend->url());
    }

    QString databasePath() const { return folder.filePath("kinora.db"); }

    // Can be called again within a test to change the key or the address. A repository obtained
    // earlier then uses the new values, which the restart test relies on.
    void configure(const std::string& key, const std::string& baseUrl) {
        ModuleKeysUpdate update;
        update.apiKey = key;
        update.apiBaseUrl = baseUrl;
        update.userId = kUser;
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }

    // The order of the members matters, because they are destroyed in reverse: the store goes
    // before the network manager and the loop it refers to, and the backend ends before the folder
    // with its database is removed.
    QTemporaryDir folder;
    std::unique_ptr<SampleBackend> backend;
    QtEventLoop loop;
    QNetworkAccessManager network;
    Store store{loop, {httpClientProvider.overrideWithValue(qtHttpClientFactory(network))}};
};

// Reads from each of the four repositories and feeds ids and options from earlier answers into
// later calls, so the test does not depend on particular ids in the sample data. What belongs to
// the user must be empty or 0, as the database is new.
TEST_F(BackendRoundTrip, EveryCallReadsIntoRecords) {
    auto assessments = store.read(assessmentRepositoryProvider);
    auto health = store.read(healthScoreRepositoryProvider);
    auto workouts = store.read(workoutRepositoryProvider);
    auto exercises = store.read(exercisesRepositoryProvider);

    const auto list = await(assessments->getAssessments());
    ASSERT_TRUE(list.value) << list.error.value_or("");
    ASSERT_FALSE(list.value->empty());
    const auto one = await(assessments->getAssessment(list.value->front().id));
    ASSERT_TRUE(one.value) << one.error.value_or("");
    EXPECT_EQ(one.value->id, list.value->front().id);
    const auto values = await(assessments->getUserAssessmentsValues(kUser));
    ASSERT_TRUE(values.value) << values.error.value_or("");
    EXPECT_TRUE(values.value->empty());

    const auto score = await(health->getUserHealthScore(kUser));
    // The optional must hold 0; a failed call leaves it empty and does not pass as a score of 0.
    EXPECT_EQ(score.value, 0) << score.error.value_or("");
    const auto flags = await(health->getUserBodyFlags(kUser));
    EXPECT_TRUE(flags.value) << flags.error.value_or("");
    const auto prescribed = await(exercises->getUserBodySegmentExercises(kUser));
    EXPECT_TRUE(prescribed.value) << prescribed.error.value_or("");

    const auto templates = await(workouts->getPregeneratedWorkouts());
    ASSERT_TRUE(templates.value) << templates.error.value_or("");
    ASSERT_FALSE(templates.value->empty());
    const auto recommended = await(workouts->getPregeneratedWorkouts("recommended"));
    ASSERT_TRUE(recommended.value) << recommended.error.value_or("");
    // A category can only narrow the list, so it must not be longer than the one without a
    // category.
    EXPECT_LE(recommended.value->size(), templates.value->size());
    const auto workout = await(workouts->getWorkout(kUser, templates.value->front().id));
    ASSERT_TRUE(workout.value) << workout.error.value_or("");
    EXPECT_FALSE(workout.value->workoutTemplateBody.workoutBlocks.empty());

    const auto attributes = await(workouts->fetchTemplateAttributes());
    ASSERT_TRUE(attributes.value) << attributes.error.value_or("");
    const auto equipment = await(workouts->fetchEquipment());
    ASSERT_TRUE(equipment.value) << equipment.error.value_or("");
    ASSERT_FALSE(attributes.value->duration.empty());
    ASSERT_FALSE(attributes.value->areaOfBody.empty());
    ASSERT_FALSE(attributes.value->modality.empty());
    // The answers are the first options the backend itself offers, so they form a combination of
    // values it knows.
    QueryParameters answers{{"duration", std::to_string(attributes.value->duration.front())},
                            {"area_of_body", attributes.value->areaOfBody.front()},
                            {"modality", attributes.value->modality.front()},
                            {"user_id", kUser}};
    for (const Equipment& piece : *equipment.value) {
        const std::string id = std::to_string(piece.id);
        // Each piece is a parameter of its own with the id in both name and value: id 3 gives
        // available_equipment[3]=3.
        answers.emplace_back("available_equipment[" + id + "]", id);
    }
    const auto built = await(workouts->getWorkoutFromAttributes(answers));
    ASSERT_TRUE(built.value) << built.error.value_or("");
    EXPECT_FALSE(built.value->workoutTemplateBody.workoutBlocks.empty());
}

TEST_F(BackendRoundTrip, AWrongKeyGivesTheBackendError) {
    // Only the module's key changes; the backend keeps the one it was started with.
    configure("not-the-key", backend->url());
    const auto outcome = await(store.read(assessmentRepositoryProvider)->getAssessments());
    // The client's own text has no "Exception: " in front; it is there by the time the error
    // leaves the repository.
    EXPECT_EQ(outcome.error, "Exception: HTTP 401 Unauthorized for GET /api/v1/assessments");
}

TEST_F(BackendRoundTrip, ASubmittedValueIsListedAgainAlsoAfterARestart) {
    auto repository = store.read(assessmentRepositoryProvider);
    const auto list = await(repository->getAssessments());
    ASSERT_TRUE(list.value) << list.error.value_or("");
    // A test that takes one value per side would need two, so the search wants one that is not
    // bilateral and offers at least one value.
    const auto answerable = std::find_if(list.value->begin(), list.value->end(), [](auto& a) {
        return !a.isBilateral && !a.availableAssessmentValues.empty();
    });
    ASSERT_NE(answerable, list.value->end());
    const std::string value = answerable->availableAssessmentValues.front().value;

    const auto submitted =
        await(repository->submitAssessmentValue(kUser, answerable->id, value, {}, false));
    // Comparing the optional with true asks for two things at once: the call succeeded and its
    // result was true.
    ASSERT_EQ(submitted.value, true) << submitted.error.value_or("");

    // Looks for the submitted value among all that are listed, by assessment, value and user, so
    // the order of the list does not matter.
    auto storedIn = [&](const std::vector<UserAssessmentValue>& values) {
        return std::any_of(values.begin(), values.end(), [&](const UserAssessmentValue& v) {
            return v.assessmentId == answerable->id && v.value == value && v.userId == kUser;
        });
    };
    const auto before = await(repository->getUserAssessmentsValues(kUser));
    ASSERT_TRUE(before.value) << before.error.value_or("");
    EXPECT_TRUE(storedIn(*before.value));

    // The old backend is ended first. Assigning the new one directly would start it while the old
    // process still had the same database open.
    backend.reset();
    backend = std::make_unique<SampleBackend>(databasePath(), kKey);
    ASSERT_FALSE(backend->url().empty());
    // The new process reports its own address, so the module keys must be set again before the
    // next call.
    configure(kKey, backend->url());
    // The same repository object is used as before the restart, so this also shows that it does
    // not hold on to the old address.
    const auto after = await(repository->getUserAssessmentsValues(kUser));
    ASSERT_TRUE(after.value) << after.error.value_or("");
    EXPECT_TRUE(storedIn(*after.value));
}

#else

// Stands in for the suite in a build without the backend, so that the test run reports it as
// skipped and does not silently leave it out.
TEST(BackendRoundTrip, NeedsTheSampleBackend) {
    GTEST_SKIP() << "the sample backend is not built";
}

#endif

}  // namespace
}  // namespace kinora
