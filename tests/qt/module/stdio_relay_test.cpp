// Drives the demo host from outside the process, as a host in another language would: frames on
// its standard input and output.
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/channel/standard_method_codec.h"
#include "services/method_channel.h"

#ifndef KINORA_DEMO_HOST_EXE
#define KINORA_DEMO_HOST_EXE ""
#endif

namespace kinora {
namespace {

struct Frame {
    std::uint8_t kind = 0;
    std::uint32_t id = 0;
    std::string channel;
    std::vector<std::uint8_t> message;
};

QByteArray encodeFrame(const Frame& frame) {
    QByteArray payload;
    payload.append(static_cast<char>(frame.kind));
    for (int shift = 0; shift < 32; shift += 8) payload.append(static_cast<char>(frame.id >> shift));
    payload.append(static_cast<char>(frame.channel.size() & 0xFF));
    payload.append(static_cast<char>(frame.channel.size() >> 8));
    payload.append(frame.channel.data(), static_cast<qsizetype>(frame.channel.size()));
    payload.append(reinterpret_cast<const char*>(frame.message.data()), static_cast<qsizetype>(frame.message.size()));
    QByteArray out;
    const auto length = static_cast<std::uint32_t>(payload.size());
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>(length >> shift));
    return out + payload;
}

std::uint32_t u32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

class DemoHostOverStdio : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(KINORA_DEMO_HOST_EXE).empty()) {
            GTEST_SKIP() << "the demo host is not built";
        }
    }
    void launch(QStringList extraArguments = {}) {
        process.setProgram(QString::fromUtf8(KINORA_DEMO_HOST_EXE));
        process.setArguments(QStringList{"--stdio"} + extraArguments);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    void TearDown() override {
        if (process.state() != QProcess::NotRunning) {
            process.closeWriteChannel();
            if (!process.waitForFinished(10000)) process.kill();
        }
    }

    void send(const Frame& frame) { process.write(encodeFrame(frame)); }

    std::optional<Frame> nextFrame() {
        QElapsedTimer guard;
        guard.start();
        while (guard.elapsed() < 20000) {
            if (buffer.size() >= 4 && buffer.size() >= 4 + static_cast<qsizetype>(u32(buffer, 0))) {
                const auto length = static_cast<qsizetype>(u32(buffer, 0));
                const QByteArray payload = buffer.mid(4, length);
                buffer.remove(0, 4 + length);
                Frame frame;
                frame.kind = static_cast<std::uint8_t>(payload[0]);
                frame.id = u32(payload, 1);
                const auto channelLength = static_cast<std::uint8_t>(payload[5]) | static_cast<std::uint8_t>(payload[6]) << 8;
                frame.channel = payload.mid(7, channelLength).toStdString();
                const QByteArray message = payload.mid(7 + channelLength);
                frame.message.assign(message.begin(), message.end());
                return frame;
            }
            process.waitForReadyRead(200);
            buffer += process.readAllStandardOutput();
        }
        return std::nullopt;
    }

    Frame call(std::uint32_t id, const std::string& method, EncodableValue argument) {
        send({0, id, std::string(kHostChannelName),
              StandardMethodCodec::encodeMethodCall({method, std::move(argument)})});
        auto reply = nextFrame();
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(Frame{});
    }

    QProcess process;
    QByteArray buffer;
};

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

TEST_F(DemoHostOverStdio, LeavingTheStartPageSendsTheCountersToTheHost) {
    // The tour taps the start page's back button as soon as it shows, which leaves the module.
    launch({"--tour", "tap:custom-back-button"});
    const Frame accepted = call(
        1, "getResult", EncodableValue(std::string(R"({"apiKey":"k","userId":"u","startingPage":"directory"})")));
    ASSERT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(accepted.message)));

    // The back button exists only on the start page, so its tap also shows that the page is up.
    const auto sent = nextFrame();
    ASSERT_TRUE(sent.has_value()) << "the module never left";
    EXPECT_EQ(sent->kind, 2);
    EXPECT_EQ(sent->channel, kHostChannelName);
    const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
    EXPECT_EQ(result.method, "receiveResult");
    EXPECT_EQ(result.arguments, EncodableValue(std::string(
                                    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                                    R"("workoutsStarted":0,"workoutsCompleted":0})")));
    send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
}

}  // namespace
}  // namespace kinora
