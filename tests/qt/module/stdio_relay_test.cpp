// Drives the demo host from outside the process, as a host in another language would: frames on
// its standard input and output.
#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::Frame;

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
    EXPECT_EQ(result.arguments, EncodableValue(std::string(
                                    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
                                    R"("workoutsStarted":0,"workoutsCompleted":0})")));
    send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
}

}  // namespace
}  // namespace kinora
