#pragma once

// The demo host as a child process driven over its stdio relay, as a host in another language
// would: frames on its standard input and output.

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/channel/standard_method_codec.h"
#include "sample_backend_process.h"
#include "services/method_channel.h"

#ifndef KINORA_DEMO_HOST_EXE
#define KINORA_DEMO_HOST_EXE ""
#endif

namespace kinora::testing {

struct Frame {
    std::uint8_t kind = 0;
    std::uint32_t id = 0;
    std::string channel;
    std::vector<std::uint8_t> message;
};

inline QByteArray encodeFrame(const Frame& frame) {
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

/// The usage counters that leaving the module hands back, as the module writes them.
struct UsageCounts {
    int assessmentsStarted = 0;
    int assessmentsSubmitted = 0;
    int exercisesViewed = 0;
    int workoutsStarted = 0;
    int workoutsCompleted = 0;
};

inline std::string countersJson(const UsageCounts& counts) {
    return R"({"assessmentsStarted":)" + std::to_string(counts.assessmentsStarted) +
           R"(,"assessmentsSubmitted":)" + std::to_string(counts.assessmentsSubmitted) +
           R"(,"exercisesViewed":)" + std::to_string(counts.exercisesViewed) +
           R"(,"workoutsStarted":)" + std::to_string(counts.workoutsStarted) +
           R"(,"workoutsCompleted":)" + std::to_string(counts.workoutsCompleted) + "}";
}

/// A tour's configuration: the sample backend's key, the user and the start page;
/// `extraFields` (",\"key\":value…") are added as they stand.
inline std::string tourConfiguration(const std::string& userId, const std::string& startingPage,
                                     const std::string& backendUrl, const std::string& extraFields = {}) {
    return R"({"apiKey":"tour-key","userId":")" + userId + R"(","startingPage":")" + startingPage +
           R"(","apiBaseUrl":")" + backendUrl + "\"" + extraFields + "}";
}

#ifdef KINORA_BACKEND_EXE
/// A sample backend for one tour: its own database in a temporary folder, the key "tour-key".
struct TourBackend {
    QTemporaryDir folder;
    SampleBackendProcess process{QStringLiteral(KINORA_BACKEND_EXE), folder.filePath(QStringLiteral("tour.db")),
                                 QStringLiteral("tour-key")};
    std::string url() const { return process.url(); }
};
#endif

inline std::uint32_t u32(const QByteArray& bytes, qsizetype at) {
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
        // The host's own messages pass through, so a full pipe can never stall it; when captured,
        // they are read as often as the frames.
        process.setProcessChannelMode(captureErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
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

    /// The next frame from the host, or none when nothing complete arrives within `waitMs`.
    std::optional<Frame> nextFrame(qint64 waitMs = 20'000) {
        QElapsedTimer guard;
        guard.start();
        while (guard.elapsed() < waitMs) {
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
            errors += process.readAllStandardError();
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

    /// Sends the configuration as the module's getResult call and expects it accepted.
    void configure(std::uint32_t id, const std::string& configuration) {
        const Frame accepted = call(id, "getResult", EncodableValue(configuration));
        ASSERT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(accepted.message)));
    }

    /// Waits for the counters that leaving the module hands back after `visit`, answers the
    /// module's call and expects the close request that follows.
    void expectCounters(const char* visit, const UsageCounts& counts, qint64 waitMs = 120'000) {
        const auto sent = nextFrame(waitMs);
        ASSERT_TRUE(sent.has_value()) << "the tour did not leave the " << visit;
        const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
        EXPECT_EQ(result.method, "receiveResult") << visit;
        EXPECT_EQ(result.arguments, EncodableValue(countersJson(counts))) << visit;
        send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
        const auto closed = nextFrame(30'000);
        ASSERT_TRUE(closed.has_value()) << "no close request after the " << visit;
        EXPECT_EQ(closed->kind, 4) << visit;
    }

    /// Ends the relay, as a host does once it has closed the module's view.
    void closeHost() {
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(30'000));
    }

    QProcess process;
    QByteArray buffer;
    /// Set before `launch` to collect the host's standard error in `errors`.
    bool captureErrors = false;
    QByteArray errors;
};

}  // namespace kinora::testing
