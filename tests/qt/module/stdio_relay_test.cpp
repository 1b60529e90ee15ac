// Drives the demo host from outside the process, as a host in another language would: frames on
// its standard input and output.
#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::Frame;

// Each request carries an id that the test picks, and the reply must repeat it; a reply to the
// host's call has kind 1. The malformed configuration goes to the same process as the good one, so
// the host has to answer it with an error envelope while the relay keeps running.
TEST_F(DemoHostOverStdio, AnswersTheConfigurationAndRefusesAMalformedOne) {
    launch();
    const Frame accepted = call(1, "getResult", EncodableValue(std::string(R"({"apiKey":"k","userId":"u"})")));
    EXPECT_EQ(accepted.kind, 1);
    EXPECT_EQ(accepted.id, 1u);
    const MethodReply ok = StandardMethodCodec::decodeEnvelope(accepted.message);
    ASSERT_TRUE(std::holds_alternative<MethodSuccess>(ok));
    EXPECT_TRUE(std::get<MethodSuccess>(ok).result.isNull());

    const Frame refused = call(2, "getResult", EncodableValue(std::string("{not json")));
    EXPECT_EQ(refused.id, 2u);
    EXPECT_TRUE(std::holds_alternative<MethodError>(StandardMethodCodec::decodeEnvelope(refused.message)));
}

// After accepting the configuration the roles turn round: the module calls the host with kind 2,
// the test answers with kind 3, and only then is the close request of kind 4 expected. The reply
// to getResult must be read first, because nextFrame hands out frames in the order they arrive.
TEST_F(DemoHostOverStdio, LeavingTheStartPageSendsTheCountersToTheHost) {
    // The tour taps the directory's close button as soon as it shows, which leaves the module.
    launch({"--tour", "tap:close-sdk-button"});
    const Frame accepted = call(
        1, "getResult", EncodableValue(std::string(R"({"apiKey":"k","userId":"u","startingPage":"directory"})")));
    ASSERT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(accepted.message)));

    // The close button exists only on the directory, so its tap also shows that the page is up.
    const auto sent = nextFrame();
    ASSERT_TRUE(sent.has_value()) << "the module never left";
    EXPECT_EQ(sent->kind, 2);
    EXPECT_EQ(sent->channel, kHostChannelName);
    const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
    EXPECT_EQ(result.method, "receiveResult");
    // The argument is compared as text, so the order of the keys and the absence of spaces are
    // part of what the host receives.
    EXPECT_EQ(result.arguments, EncodableValue(std::string(
                                    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                                    R"("workoutsStarted":0,"workoutsCompleted":0})")));
    // The answer takes its id from the module's call, not from the test's own numbering.
    send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});

    const auto close = nextFrame();
    ASSERT_TRUE(close.has_value()) << "no close request";
    EXPECT_EQ(close->kind, 4);
    // The close request expects no answer: it has id 0 and an empty message.
    EXPECT_EQ(close->id, 0u);
    EXPECT_EQ(close->channel, kHostChannelName);
    EXPECT_TRUE(close->message.empty());
}

TEST_F(DemoHostOverStdio, EveryFrameReceivedBeforeTheEndOfInputIsAnsweredOnItsChannel) {
    // The exit code is the relay's verdict; Qt's rendering caches left at a quick exit are not.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This replaces an inherited ASAN_OPTIONS as a whole. In a build with AddressSanitizer a leak
    // report would change the exit code that is expected to be 0 below.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    for (const std::uint32_t count : {1u, 5u, 50u}) {
        launch();
        for (std::uint32_t id = 1; id <= count; ++id) {
            send({0, id, std::string(kHostChannelName),
                  StandardMethodCodec::encodeMethodCall({"getResult", R"({"apiKey":"k","userId":"u"})"})});
        }
        // This frame goes last and its id lies outside 1 to 50, so its reply cannot be taken for
        // one of the others.
        send({0, 99, "another/channel", StandardMethodCodec::encodeMethodCall({"getResult", "{}"})});
        // QProcess closes the channel after the pending data is written, so the host meets the end
        // of input behind all the queued frames.
        process.closeWriteChannel();
        for (std::uint32_t id = 1; id <= count; ++id) {
            const auto reply = nextFrame();
            ASSERT_TRUE(reply.has_value()) << count << " frames: reply " << id << " lost";
            EXPECT_EQ(reply->id, id);
            EXPECT_EQ(reply->channel, kHostChannelName);
            EXPECT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(reply->message)));
        }
        const auto other = nextFrame();
        ASSERT_TRUE(other.has_value());
        EXPECT_EQ(other->id, 99u);
        EXPECT_EQ(other->channel, "another/channel") << "answered on the channel it was sent on";
        EXPECT_TRUE(other->message.empty()) << "nobody handles that channel";
        // The fixture has one QProcess, which must have finished before the next round can launch
        // it again.
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitCode(), 0);
        // Bytes left over from this round would be read as the length of the next round's first
        // frame.
        buffer.clear();
    }
}

// Only the four length bytes are sent, lowest byte first: 0x01 + (0x01 << 24) = 16777217. The
// input stays open and no payload follows, so the host must end because of the announced length
// alone.
TEST_F(DemoHostOverStdio, AFrameAboveTheLimitEndsTheRelayWithAnError) {
    launch();
    const char oversized[] = {0x01, 0x00, 0x00, 0x01};  // 16 MiB + 1
    process.write(oversized, sizeof oversized);
    ASSERT_TRUE(process.waitForFinished(20'000));
    EXPECT_NE(process.exitCode(), 0);
}

// A plain TEST has no fixture whose SetUp could skip it, so it checks for the executable itself.
TEST(DemoHostCommandLine, HelpVersionAndBadArgumentsNeedNoDisplay) {
    if (std::string(KINORA_DEMO_HOST_EXE).empty()) GTEST_SKIP() << "the demo host is not built";
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* output;
    };
    // The exit codes tell two mistakes apart: 1 for an unknown option, 2 for a known option with
    // an unusable value.
    const Case cases[] = {
        {{"--help"}, 0, "--stdio"},
        {{"--help"}, 0, "Usage: kinora-demo-host [options]"},
        {{"--version"}, 0, "kinora-demo-host"},
        {{"--no-such-flag"}, 1, "no-such-flag"},
        {{"--size", "wide"}, 2, "--size"},
    };
    for (const Case& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With xcb forced and no display named, starting the graphical platform would abort the
        // process. A normal exit therefore shows that the arguments were dealt with before that.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(KINORA_DEMO_HOST_EXE), c.arguments);
        ASSERT_TRUE(process.waitForFinished(20'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        // Both streams are joined, so a case does not depend on which one carries its text.
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        EXPECT_TRUE(output.contains(c.output)) << output.toStdString();
    }
}

}  // namespace
}  // namespace kinora
