// The backend as a shared development server: what it refuses before reading, how it closes
// connections, what it does with invalid text, ranges, upgrades, its key and a locked database.
#include "backend_harness.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kinora::backend::testing;

namespace {

const std::string kSubmitPath = "/api/v1/assessment_values";

// Head of a request (with the blank line) whose body is left unsent.
std::string postHead(const std::string& extraHeaders) {
    // Each header passed in must bring its own \r\n, because the one added at the end is the blank
    // line that closes the head. With an empty argument the head is just the request line and
    // Host.
    return "POST " + kSubmitPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

// Every inner pair starts with a string, so the JSON library reads the braces as objects instead
// of arrays. submission("patient", "4", "2") gives one entry with user_id "patient" and
// assessment_values {"4":"2"}.
std::string submission(const std::string& userId, const std::string& assessmentId,
                       const std::string& value) {
    return json::array({{{"user_id", userId}, {"assessment_values", {{assessmentId, value}}}}})
        .dump();
}

// The search goes on one character past the last hit, so overlapping hits count too: count("aaa",
// "aa") is 2. The tests pass the start of a status line to learn how many answers came over one
// connection.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Most tests talk to the one backend that server() returns and share its database, so a test that
// writes uses user ids of its own. Tests that need other flags, or that may disturb the others,
// call start() and get a separate process and database file.
class HardeningTest : public BackendSuite {
protected:
    // GoogleTest runs this once, before the first test of the suite, so rows and error output left
    // by one test are still there for the next.
    static void SetUpTestSuite() {
        createFolder();
        startBackend(mediaDir());
    }
    static QString mediaDir() { return QStringLiteral(KINORA_BACKEND_MEDIA_DIR); }

    // A backend of its own, with its own database and these flags.
    static std::unique_ptr<Backend> start(const char* database, QStringList arguments) {
        auto backend = std::make_unique<Backend>(path(database), mediaDir(), BackendOptions{std::move(arguments)});
        // A failed start is only recorded here: ASSERT_NE returns without a value and so cannot
        // stand in a function that returns a pointer. The caller goes on with a backend whose port
        // is 0, and its requests fail after this message.
        EXPECT_NE(backend->port(), 0) << "the backend did not start";
        return backend;
    }
};

// ---- refused from the head, before the body is read ----

TEST_F(HardeningTest, OversizedUnkeyedAndUnframedRequestsAreAnsweredBeforeTheirBody) {
    struct Case {
        const char* what;
        std::string sent;  // the body (if any) is never sent in full
        int status;
    };
    // A complete header line with its \r\n, so that it can be put in front of other headers for
    // postHead.
    const std::string key = std::string("authorization: Apikey ") + kKey + "\r\n";
    // The table also fixes which refusal wins. 104857600 bytes are 100 MiB, far over the 1048576
    // byte limit, and give 413 with or without a key, so size is judged before the key. 900000
    // bytes are under the limit, so there the missing key decides and gives 401, even with 300000
    // bytes already on their way.
    const std::vector<Case> cases = {
        {"100 MB announced", postHead(key + "Content-Length: 104857600\r\n"), 413},
        {"100 MB announced without key", postHead("Content-Length: 104857600\r\n"), 413},
        {"no key", postHead("Content-Length: 1000\r\n"), 401},
        {"no key, body on its way",
         postHead("Content-Length: 900000\r\n") + std::string(300000, '['), 401},
        {"chunked body", postHead(key + "Transfer-Encoding: chunked\r\n"), 411},
        {"20 KB header", postHead(key + "X-Padding: " + std::string(20 * 1024, 'a') + "\r\n"), 431},
        {"bad length", postHead(key + "Content-Length: 12abc\r\n"), 400},
    };
    // A new connection for each case, since every one of these refusals ends with the server
    // closing it.
    for (const auto& c : cases) {
        RawConnection connection(server().port());
        connection.send(c.sent);
        const std::string data = connection.readUntilClosed();
        const auto reply = parseReply(data);
        // ASSERT and not EXPECT, because the lines below dereference the reply; a missing answer
        // ends the whole test, not just this case.
        ASSERT_TRUE(reply.has_value())
            << c.what << ": no answer before the body came: " << data.substr(0, 200);
        EXPECT_EQ(reply->status, c.status) << c.what;
        // The fallback is true, so an envelope without a "success" field fails the check as well.
        EXPECT_EQ(reply->envelope().value("success", true), false) << c.what;
        EXPECT_FALSE(connection.connected()) << c.what << ": a refused connection is closed";
    }
    EXPECT_EQ(server().get("/api/v1/assessments").status, 200) << "the server still answers";
}

// The backend's resident memory in KiB (VmRSS), or -1 when it cannot be read.
long residentKiB(qint64 pid) {
    // /proc exists on Linux; where it is missing the open fails and -1 comes back, which the
    // caller's ASSERT_GT(before, 0) turns into a failure.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmRSS:     5120 kB" the six characters of the label are cut, trimming leaves "5120
        // kB", and the part before the space gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

TEST_F(HardeningTest, ARefusedBodyIsLeftUnreadHoweverMuchIsSent) {
    const auto backend = start("refused-body.db", {});
    ASSERT_EQ(backend->get("/api/v1/assessments").status, 200);
    // Taken after one answered request, so what the server allocates for its first answer is part
    // of the starting value and does not count as growth.
    const long before = residentKiB(backend->processId());
    ASSERT_GT(before, 0);

    constexpr std::uint64_t kMiB = 1 << 20;
    // 100 MB announced and sent, without a key.
    const Pushed pushed =
        pushBody(backend->port(), postHead("Content-Length: 104857600\r\n"), 100 * kMiB, 1000);
    // Read as soon as the push ends, while the same process is still running, so both values
    // belong to one process id.
    const long after = residentKiB(backend->processId());

    const auto reply = parseReply(pushed.answer);
    ASSERT_TRUE(reply.has_value()) << pushed.answer.substr(0, 200);
    EXPECT_EQ(reply->status, 413);
    // What got through fits in the kernel's buffers on the way; a server that reads on takes all.
    EXPECT_LT(pushed.sent, 32 * kMiB) << "the server read on after refusing";
    // Both values are in KiB, so the limit is 16 MiB. A server that kept the whole 100 MiB body in
    // memory would grow by about 102400 KiB and fail.
    EXPECT_LT(after - before, 16 * 1024) << "KiB the server grew by while " << pushed.sent / kMiB << " MiB came";
    EXPECT_EQ(backend->get("/api/v1/assessments").status, 200) << "the server still answers";
}

TEST_F(HardeningTest, BodiesTooDeepMalformedOrTooLargeAreRefusedWithTheReason) {
    struct Case {
        std::string body;
        int status;
        std::string message;  // the start of the error message
    };
    // Builds balanced brackets: nested(3) is "[[[]]]". The text is valid JSON at any depth above
    // zero, so only the depth limit can make the parser refuse it.
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    // Positions count from 1. The 129th opening bracket is the first past 128 levels, hence byte
    // 129 whether or not the brackets are ever closed. In the third body byte 51 is the "]" after
    // the trailing comma. The fourth body is 28 bytes long and breaks off inside a string, so the
    // error lies at byte 29. The padded body has 1048578 bytes, two over the limit. nested(128)
    // does parse and fails later, as its entry is an array.
    const std::vector<Case> cases = {
        {nested(129), 400, "Request body refused: invalid JSON at byte 129: arrays and objects are nested deeper than 128 levels"},
        {std::string(1000000, '['), 400, "Request body refused: invalid JSON at byte 129: arrays and objects are nested deeper"},
        {R"([{"user_id":"u","assessment_values":{"1":"0.5"}}, ])", 400, "Request body refused: invalid JSON at byte 51: syntax error"},
        {R"([{"user_id":"demo-key-secret)", 400, "Request body refused: invalid JSON at byte 29 in \"[0].user_id\""},
        {"[" + std::string((1 << 20), ' ') + "]", 413, "Request body is larger than 1048576 bytes"},
        {nested(128), 400, "Each entry must be a JSON object"},
    };
    for (const auto& c : cases) {
        const Reply reply = server().request("POST", kSubmitPath, c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.substr(0, 40);
        const std::string message = reply.envelope().value("error_message", "");
        // Only the start is compared, so the table can leave out the parser's own wording that
        // follows.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
        // The fourth body carries the word "secret" inside its unfinished string, so a message
        // that quoted the input near the error would be caught here.
        EXPECT_EQ(message.find("secret"), std::string::npos) << "the body's text is never echoed: " << message;
    }
    EXPECT_EQ(server().get("/api/v1/assessments").status, 200) << "the server still answers";
}

// ---- connections that stall, linger or crowd ----

TEST_F(HardeningTest, StalledAndIdleConnectionsAreClosedAfterTheirTimeOut) {
    // All three time-outs are cut to 0.3 s so that each stall ends quickly; this needs a separate
    // backend, because the shared one keeps its longer defaults.
    const auto backend =
        start("timeouts.db", {QStringLiteral("--header-timeout"), QStringLiteral("0.3"),
                              QStringLiteral("--body-timeout"), QStringLiteral("0.3"),
                              QStringLiteral("--idle-timeout"), QStringLiteral("0.3")});
    const std::string key = std::string("authorization: Apikey ") + kKey + "\r\n";
    struct Case {
        const char* what;
        std::string sent;
        int status;  // of the one answer; 0: closed without one
    };
    // Once part of a request has arrived, the server owes an answer and gives 408; a connection
    // that never sent a byte is closed silently. The third case announces 10 bytes and sends 3.
    // The last request does not ask for closing, so its connection stays open after the 200 until
    // the idle time-out ends it.
    const std::vector<Case> cases = {
        {"nothing sent", "", 0},
        {"half a header", "GET /api/v1/assessments HTTP/1.1\r\nHost: 127.0.0.1\r\n", 408},
        {"body shorter than announced", postHead(key + "Content-Length: 10\r\n") + "[{\"", 408},
        {"idle after an answer", rawRequest(backend->port(), "GET", "/api/v1/assessments"), 200},
    };
    for (const auto& c : cases) {
        RawConnection connection(backend->port());
        connection.send(c.sent);
        const std::string data = connection.readUntilClosed();
        EXPECT_FALSE(connection.connected()) << c.what;
        if (c.status == 0) {
            EXPECT_EQ(data, "") << c.what;
            continue;
        }
        const auto reply = parseReply(data);
        ASSERT_TRUE(reply.has_value()) << c.what << ": " << data.substr(0, 200);
        EXPECT_EQ(reply->status, c.status) << c.what;
        // Exactly one status line: the connection that idles after its 200 must not get a 408 on
        // top when it is closed.
        EXPECT_EQ(count(data, "HTTP/1.1 "), 1u) << c.what;
    }
}

// Two ways to ask for closing: the explicit header in HTTP/1.1, and HTTP/1.0 without any
// Connection header, where closing is the default.
TEST_F(HardeningTest, ConnectionCloseIsHonouredRightAfterTheAnswer) {
    // The shared backend keeps idle connections for 30 s: closing within 5 s is the request's
    // doing.
    const std::vector<std::string> requests = {
        rawRequest(server().port(), "GET", "/api/v1/assessments", {}, std::string("Apikey ") + kKey,
                   "Connection: close\r\n"),
        "GET /api/v1/exercises/equipment HTTP/1.0\r\nauthorization: Apikey " + std::string(kKey) +
            "\r\n\r\n",
    };
    for (const auto& request : requests) {
        RawConnection connection(server().port());
        connection.send(request);
        const std::string data = connection.readUntilClosed(5000);
        EXPECT_FALSE(connection.connected()) << request;
        const auto reply = parseReply(data);
        ASSERT_TRUE(reply.has_value()) << request;
        EXPECT_EQ(reply->status, 200) << request;
    }
}

TEST_F(HardeningTest, ConnectionsOverTheCapsAreRefusedAndTheServerRecovers) {
    // Nobody has waited long enough to give way, so the caps refuse.
    const auto backend = start("cap.db", {QStringLiteral("--max-connections"), QStringLiteral("3"),
                                          QStringLiteral("--max-connections-per-peer"), QStringLiteral("2"),
                                          QStringLiteral("--yield-after"), QStringLiteral("60")});
    struct Step {
        const char* from;
        bool refused;
    };
    const std::vector<Step> steps = {
        {"127.0.0.2", false}, {"127.0.0.2", false},
        {"127.0.0.2", true},   // past its peer's share
        {"127.0.0.3", false},  // another peer still has room
        {"127.0.0.4", true},   // the server has none left
    };
    // Owning the accepted sockets here keeps them open; were they destroyed at the end of each
    // pass, their places would be freed and the later steps would not be refused.
    auto held = std::vector<std::unique_ptr<RawConnection>>();
    for (const Step& step : steps) {
        auto connection = std::make_unique<RawConnection>(backend->port(), QString::fromLatin1(step.from));
        if (!step.refused) {
            held.push_back(std::move(connection));
            continue;
        }
        // Nothing was sent on this connection, so the 503 has to come from the act of connecting
        // alone.
        const auto reply = parseReply(connection->readUntilClosed());
        ASSERT_TRUE(reply.has_value()) << step.from;
        EXPECT_EQ(reply->status, 503) << step.from;
        EXPECT_EQ(reply->header("retry-after"), "1") << step.from;
        EXPECT_EQ(reply->envelope().value("success", true), false) << step.from;
    }

    // Destroying the sockets closes all three. The server notices this in its own time, so early
    // requests may still be refused and the loop tries up to 100 times before it gives up.
    held.clear();
    int status = 0;
    for (int attempt = 0; attempt < 100 && status != 200; ++attempt)
        status = backend->get("/api/v1/assessments").status;
    EXPECT_EQ(status, 200) << "closed connections free their places";
}

TEST_F(HardeningTest, TheLongestWaitingConnectionGivesWayToANewOne) {
    struct Case {
        const char* what;
        std::vector<const char*> held;  // silent connections, oldest first
        const char* newcomer;
        std::size_t givesWay;
    };
    const std::vector<Case> cases = {
        // The server is full too, but the peer makes room among its own connections.
        {"a peer at its share", {"127.0.0.2", "127.0.0.3", "127.0.0.3"}, "127.0.0.3", 1},
        {"the server at its cap", {"127.0.0.2", "127.0.0.3", "127.0.0.4"}, "127.0.0.5", 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        const std::string database = "yield-" + std::to_string(run++) + ".db";
        const auto backend =
            start(database.c_str(), {QStringLiteral("--max-connections"), QStringLiteral("3"),
                                     QStringLiteral("--max-connections-per-peer"), QStringLiteral("2")});
        std::vector<std::unique_ptr<RawConnection>> held;
        // Opened one after another, so the index in `held` is also the order of age that givesWay
        // refers to.
        for (const char* from : c.held)
            held.push_back(std::make_unique<RawConnection>(backend->port(), QString::fromLatin1(from)));

        RawConnection newcomer(backend->port(), QString::fromLatin1(c.newcomer));
        newcomer.send(rawRequest(backend->port(), "GET", "/api/v1/assessments", {},
                                 std::string("Apikey ") + kKey, "Connection: close\r\n"));
        const auto reply = parseReply(newcomer.readUntilClosed());
        ASSERT_TRUE(reply.has_value()) << c.what;
        EXPECT_EQ(reply->status, 200) << c.what;
        // The expected one gets up to 5 s to show as closed. The others are watched for 100 ms
        // each and must still be open, which shows that a single connection was given up.
        for (std::size_t i = 0; i < held.size(); ++i) {
            // The one that gave way was closed before the newcomer was answered.
            EXPECT_EQ(held[i]->closedWithin(i == c.givesWay ? 5000 : 100), i == c.givesWay)
                << c.what << ": held connection " << i;
        }
    }
}

// ---- invalid UTF-8 and long echoes ----

TEST_F(HardeningTest, InvalidUtf8IsRefusedWithAValidEnvelope) {
    // Already has a query parameter, so the cases below add theirs with "&".
    const std::string attributes =
        "/api/v1/workout_templates/generate_workout_from_attributes?user_id=u";
    // The bad bytes sit in path segments, parameter values and, in the last case, a parameter
    // name. FF and FE occur nowhere in UTF-8, C0 80 is an overlong form of the zero character, and
    // ED A0 80 encodes a surrogate, which UTF-8 forbids.
    const std::vector<std::string> targets = {
        "/api/v1/assessments/%FF",
        "/api/v1/workout_templates/%FE/generate_workout?user_id=u",
        "/api/v1/assessment_values?user_id=coll%FF",
        "/api/v1/assessment_values?user_id=coll%FE",
        "/api/v1/assessment_values?user_id=coll%C0",
        "/api/v1/movement_health/score?user_id=coll%C0%80",
        attributes + "&area_of_body=%FF",
        attributes + "&modality=Yoga%ED%A0%80",
        attributes + "&available_equipment[%FF]=1",
    };
    for (const auto& target : targets) {
        const Reply reply = server().get(target);
        EXPECT_EQ(reply.status, 400) << target;
        const json envelope = reply.envelope();  // the reader refuses invalid UTF-8 itself
        ASSERT_TRUE(envelope.is_object()) << target << ": " << reply.body;
        EXPECT_EQ(envelope["success"], false) << target;
    }
    // Written by hand, because dump() throws on invalid UTF-8 and could not build this body. The
    // byte FF arrives raw inside a JSON string here, not percent-encoded as in the targets above.
    const std::string rawBody =
        "[{\"user_id\": \"coll\xFF\", \"assessment_values\": {\"4\": \"1\"}}]";
    EXPECT_EQ(server().request("POST", kSubmitPath, rawBody).status, 400);
}

// One row is stored under "coll" plus é (bytes C3 A9). It must not turn up under "colle", as it
// would if accents were folded, nor under the replacement character U+FFFD (EF BF BD), as it would
// if non-ASCII bytes were replaced.
TEST_F(HardeningTest, UsersWithSimilarIdsStaySeparate) {
    server().submit("coll\xC3\xA9", {{"4", "1"}});
    EXPECT_EQ(server().result("/api/v1/assessment_values?user_id=coll%C3%A9").size(), 1u);
    EXPECT_EQ(server().result("/api/v1/assessment_values?user_id=colle").size(), 0u);
    EXPECT_EQ(server().result("/api/v1/assessment_values?user_id=coll%EF%BF%BD").size(), 0u);
}

TEST_F(HardeningTest, ErrorTextsQuoteOnlyTheStartOfAValue) {
    // The first value is 921600 bytes long, which keeps the body under the 1048576 byte limit, so
    // the refusal is about the value and its message has the chance to quote it. The other two put
    // 10240 characters into a query value and into the path.
    const std::vector<Reply> replies = {
        server().request("POST", kSubmitPath,
                         submission("echo", "4", std::string(900 * 1024, 'x'))),
        server().get(
            "/api/v1/workout_templates/generate_workout_from_attributes?user_id=u&area_of_body=" +
            std::string(10 * 1024, 'y')),
        server().get("/api/v1/" + std::string(10 * 1024, 'z')),
    };
    for (const auto& reply : replies) {
        EXPECT_GE(reply.status, 400);
        const std::string message = reply.envelope().value("error_message", "");
        EXPECT_FALSE(message.empty()) << reply.body.substr(0, 200);
        EXPECT_LT(message.size(), 200u) << message.substr(0, 200);
    }
}

// ---- byte ranges ----

TEST_F(HardeningTest, MalformedRangesGetTheWholeFileNeverAnotherSlice) {
    const std::string target = firstMediaTarget(mediaDir(), QStringLiteral("images"));
    ASSERT_FALSE(target.empty());
    const std::string whole = server().get(target).body;
    // With more than 10 bytes the first ten and the last five are true slices, so they cannot be
    // mistaken for the whole file.
    ASSERT_GT(whole.size(), 10u);
    struct Case {
        const char* range;
        int status;
        std::string body;
    };
    // The malformed ranges are near misses of the valid ones. A lenient parser that skipped the
    // space would send bytes 0 to 9, and one that dropped the "x" would send the last five; both
    // must get the whole file with 200 instead.
    const std::vector<Case> cases = {
        {"bytes= 0-9", 200, whole},
        {"bytes=x-5", 200, whole},
        {"bytes=0-9", 206, whole.substr(0, 10)},
        {"bytes=-5", 206, whole.substr(whole.size() - 5)},
    };
    for (const auto& c : cases) {
        // The nullopt stands where the authorization goes: media files are served without a key.
        const Reply reply = server().request("GET", target, {}, std::nullopt,
                                             std::string("Range: ") + c.range + "\r\n");
        EXPECT_EQ(reply.status, c.status) << c.range;
        EXPECT_EQ(reply.body, c.body) << c.range;
    }
}

// ---- protocol upgrades ----

TEST_F(HardeningTest, UpgradeRequestsGetOneAnswerAndLeaveNoLogLine) {
    // Throws away what earlier tests made the shared backend print, so the check at the end sees
    // only output from these requests.
    server().takeErrorOutput();
    const std::string upgrade =
        "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    struct Case {
        std::string target;
        std::optional<std::string> authorization;
        int status;
    };
    // The key is checked before the upgrade is judged: without one, both the API path and the
    // unknown /socket give 401. With the key, or on a media path that asks for none, the upgrade
    // itself is refused with 400.
    const std::vector<Case> cases = {
        {"/api/v1/assessments", std::nullopt, 401},
        {"/api/v1/assessments", std::string("Apikey ") + kKey, 400},
        {"/socket", std::nullopt, 401},
        {"/media/images/none.jpg", std::nullopt, 400},
    };
    for (int round = 0; round < 5; ++round) {
        for (const auto& c : cases) {
            RawConnection connection(server().port());
            connection.send(
                rawRequest(server().port(), "GET", c.target, {}, c.authorization, upgrade));
            const std::string data = connection.readUntilClosed();
            // The count matters besides the status, since parseReply alone would not reveal a
            // second answer behind the first.
            EXPECT_EQ(count(data, "HTTP/1.1 "), 1u) << c.target << ": " << data;
            const auto reply = parseReply(data);
            ASSERT_TRUE(reply.has_value()) << c.target;
            EXPECT_EQ(reply->status, c.status) << c.target;
        }
    }
    EXPECT_EQ(server().takeErrorOutput(), "");
}

// ---- the key ----

TEST_F(HardeningTest, KeyComesFromAFileOrTheEnvironmentBeforeTheDefault) {
    QFile keyFile(path("key.txt"));
    ASSERT_TRUE(keyFile.open(QIODevice::WriteOnly));
    // The key is expected to work without the line end, so the newline must not become part of it.
    keyFile.write("file-key\n");
    keyFile.close();
    keyFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A copy of the environment that is handed to the backend; the test process's own variables
    // stay as they are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KINORA_BACKEND_API_KEY"), QStringLiteral("env-key"));
    struct Case {
        const char* what;
        QStringList arguments;
        std::string accepted;
    };
    // The variable is set in both cases. The first shows that it replaces the default key, the
    // second that the file wins over it.
    const std::vector<Case> cases = {
        {"environment", {}, "env-key"},
        {"file before environment",
         {QStringLiteral("--api-key-file"), keyFile.fileName()},
         "file-key"},
    };
    for (const auto& c : cases) {
        const Backend backend(path("keys.db"), mediaDir(),
                              BackendOptions{c.arguments, std::nullopt, environment});
        ASSERT_NE(backend.port(), 0) << c.what;
        // Each name is turned into a std::string, without which "Apikey " + key would try to add
        // two pointers. One of the three keys may give 200; the others, the default among them,
        // must give 401.
        for (const std::string key : {"env-key", "file-key", "demo-key"}) {
            const int status =
                backend.request("GET", "/api/v1/assessments", {}, "Apikey " + key).status;
            EXPECT_EQ(status, key == c.accepted ? 200 : 401) << c.what << " with " << key;
        }
    }
}

TEST_F(HardeningTest, RefusesToStartWithAnExposedDefaultKeyOrUnclearKey) {
    const QStringList common = {QStringLiteral("--port"),      QStringLiteral("0"),
                                QStringLiteral("--db"),        path("refused.db"),
                                QStringLiteral("--media-dir"), mediaDir()};
    struct Case {
        QStringList arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("--host"), QStringLiteral("0.0.0.0")}, "default key"},
        {{QStringLiteral("--host"), QStringLiteral("::"), QStringLiteral("--api-key"),
          QStringLiteral("demo-key")},
         "default key"},
        {{QStringLiteral("--api-key"), QStringLiteral("a"), QStringLiteral("--api-key-file"),
          path("key.txt")},
         "not both"},
        {{QStringLiteral("--api-key-file"), path("missing-key.txt")}, "cannot read the key file"},
        {{QStringLiteral("--max-connections"), QStringLiteral("0")}, "invalid"},
        {{QStringLiteral("--idle-timeout"), QStringLiteral("-1")}, "invalid"},
    };
    qunsetenv("KINORA_BACKEND_API_KEY");
    for (const auto& c : cases) {
        const ExitResult result = runUntilExit(common + c.arguments);
        // Refused settings end with code 2, whereas a port that is already taken ends with 1 in
        // the next test.
        EXPECT_EQ(result.code, 2) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_NE(result.errorOutput.find(c.message), std::string::npos) << result.errorOutput;
    }
}

TEST_F(HardeningTest, APortInUseEndsTheStartWithTheWayToAnother) {
    // Takes the port of the running shared backend but a database file of its own, so the port is
    // the only thing the two compete for.
    const ExitResult result = runUntilExit({QStringLiteral("--port"), QString::number(server().port()),
                                            QStringLiteral("--db"), path("second.db"),
                                            QStringLiteral("--media-dir"), mediaDir()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.errorOutput.find("cannot listen on 127.0.0.1:" + std::to_string(server().port())),
              std::string::npos)
        << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("--port"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("KINORA_PORT="), std::string::npos) << result.errorOutput;
}

// ---- a database locked by another process ----

class DatabaseLock {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, while a plain BEGIN would wait for the
    // first write. The connection name "locker" is shared by the whole process, so only one
    // DatabaseLock may exist at a time. If opening or locking fails, locked() stays false and the
    // tests stop on it.
    explicit DatabaseLock(const QString& file) {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(file);
        locked_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // The transaction has to end and the connection be closed before its name is removed.
    ~DatabaseLock() {
        release();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    [[nodiscard]] bool locked() const { return locked_; }
    // May be called early by a test and again by the destructor; the second call finds locked_
    // false and does nothing.
    void release() {
        if (!locked_)
            return;
        {
            // The inner block destroys this handle before the function returns, because Qt wants
            // no QSqlDatabase copy left when removeDatabase runs.
            auto db = QSqlDatabase::database(QStringLiteral("locker"));
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        locked_ = false;
    }

private:
    bool locked_ = false;
};

TEST_F(HardeningTest, AWriteWaitsForALockAnotherProcessHolds) {
    DatabaseLock lock(databasePath());
    ASSERT_TRUE(lock.locked());
    // A raw connection lets the test act between sending the request and reading its answer. A
    // call that waits for the reply would block here with the lock still held.
    RawConnection connection(server().port());
    connection.send(
        rawRequest(server().port(), "POST", kSubmitPath, submission("patient", "4", "2")));
    std::string data = connection.readSome(700);
    EXPECT_EQ(data, "") << "the write waits while the lock is held";
    lock.release();
    // The answer may come in pieces, so they are joined until they parse as one reply. An empty
    // read means nothing more is coming; the ASSERT below then reports the missing answer.
    while (!parseReply(data)) {
        const std::string more = connection.readSome(10000);
        if (more.empty())
            break;
        data += more;
    }
    const auto reply = parseReply(data);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 200) << reply->body;
    EXPECT_EQ(server().result("/api/v1/assessment_values?user_id=patient").size(), 1u);
}

TEST_F(HardeningTest, ALockHeldPastTheBusyTimeOutGetsA503) {
    const auto backend =
        start("busy.db", {QStringLiteral("--busy-timeout"), QStringLiteral("0.2")});
    // Taken only after the backend has started, so that its start does not run into the lock.
    DatabaseLock lock(path("busy.db"));
    ASSERT_TRUE(lock.locked());
    const Reply reply = backend->request("POST", kSubmitPath, submission("impatient", "4", "2"));
    EXPECT_EQ(reply.status, 503) << reply.body;
    EXPECT_EQ(reply.header("retry-after"), "1");
    lock.release();
    // Checked after the release: a write that was answered with 503 must not be carried out later.
    EXPECT_EQ(backend->result("/api/v1/assessment_values?user_id=impatient").size(), 0u);
}

}  // namespace
