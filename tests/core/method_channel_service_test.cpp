/*
 * Plays the host application against the module's method channel service and checks both
 * directions of the channel. A "getResult" call from the host carries a JSON configuration that
 * replaces the module keys and resets the usage counters, while sendData goes the other way as a
 * "receiveResult" call. The fixture tests share the store, event loop and messenger pair of the
 * harness; the later ones build their own store to control a missing or refusing messenger and the
 * moment the store is destroyed. Queued work happens only when the event loop is run, so checks on
 * delivery follow runPending.
 */
#include "services/method_channel_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fakes/module_harness.h"
#include "core/json/utf8.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using fakes::failure;
using fakes::LoopbackMessenger;
using fakes::ModuleHarness;
using fakes::success;

// The start page differs from the default "directory", so a check for "minis" proves that the
// message was applied.
constexpr const char* kConfiguration =
    R"({"apiKey": "k", "userId": "u", "startingPage": "minis", "assessmentId": 3})";

class MethodChannelServiceTest : public ::testing::Test, protected ModuleHarness {
protected:
    // Makes the counters non-zero. Without this a reset could not be told from counters that were
    // never touched.
    void countSomething() {
        store.notifier(usageDataManagerProvider).incrementWorkoutsStarted();
        store.notifier(usageDataManagerProvider).incrementExercisesViewed();
    }
    // Returns a copy, so a test can keep the value from before a call and compare it afterwards.
    ModuleKeys keys() { return store.read(moduleKeysManagerProvider); }
    UsageData usage() { return store.read(usageDataManagerProvider); }
};

TEST_F(MethodChannelServiceTest, TheServiceReadAtStartUpAppliesTheConfiguration) {
    // Checked before this test reads the provider itself, since that read would create the service
    // and hide a missing start-up.
    EXPECT_TRUE(store.exists(methodChannelServiceProvider)) << "kept for the store's life";
    countSomething();

    const MethodReply reply = getResult(kConfiguration);

    ASSERT_NE(success(reply), nullptr);
    EXPECT_TRUE(success(reply)->result.isNull());
    EXPECT_EQ(keys().startingPage, "minis");
    EXPECT_EQ(keys().assessmentId, 3);
    EXPECT_EQ(usage(), UsageData{}) << "each configuration starts the counters again";
}

TEST_F(MethodChannelServiceTest, OtherMethodsAreAnsweredWithAnEmptySuccessAndChangeNothing) {
    // Gives the keys known values first, so that "nothing changed" is compared with something
    // other than the defaults.
    getResult(kConfiguration);
    countSomething();
    const ModuleKeys before = keys();
    const UsageData counted = usage();
    // Method names must match exactly, including case. "receiveResult" is the name used towards
    // the host and means nothing in this direction.
    for (const char* method : {"receiveResult", "getresult", "GetResult", ""}) {
        // The argument is a valid configuration with other values, so a handler that applied it by
        // mistake would show up in the keys.
        const MethodReply reply = hostCall(method, R"({"apiKey": "other", "userId": "other"})");
        ASSERT_NE(success(reply), nullptr) << method;
        EXPECT_TRUE(success(reply)->result.isNull()) << method;
    }
    // Runs work that is still queued before comparing, so that a late change would be noticed too.
    loop.runPending();
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(usage(), counted);
}

TEST_F(MethodChannelServiceTest, AMalformedConfigurationFailsTheCallAfterResettingTheCounters) {
    getResult(kConfiguration);
    const ModuleKeys before = keys();
    // The first three arguments are not text at all, the fourth is text but not JSON, and the last
    // two are JSON with a value of the wrong type. "not json" fails at byte 2 because its "n"
    // could still begin null.
    const std::pair<EncodableValue, const char*> cases[] = {
        {EncodableMap{{"apiKey", "k2"}, {"userId", "u2"}}, "must be a text"},
        {EncodableValue{}, "must be a text"},
        {EncodableValue{42}, "must be a text"},
        {"not json", "invalid JSON at byte 2: syntax error"},
        {R"({"apiKey": "k2", "userId": "u2", "assessmentId": "7"})", "assessmentId"},
        {R"({"apiKey": "k2", "userId": "u2", "theme": {"colors": []}})", "colors"},
    };
    for (const auto& [argument, text] : cases) {
        // Needed in every round, because the previous failing call has set the counters back to
        // zero.
        countSomething();
        const MethodReply reply = hostCall("getResult", argument);
        ASSERT_NE(failure(reply), nullptr) << text;
        EXPECT_EQ(failure(reply)->code, "error");
        EXPECT_THAT(failure(reply)->message.value_or(""), ::testing::HasSubstr(text));
        loop.runPending();
        // The last two cases carry a usable "k2" and "u2" next to the bad value. Neither may reach
        // the keys: a message is applied whole or not at all.
        EXPECT_EQ(keys(), before) << text;
        // The counters are reset even though the configuration is refused, so the reset must not
        // depend on a successful parse.
        EXPECT_EQ(usage(), UsageData{}) << text;
    }

    // Sends raw bytes instead of an encoded call, so the failure arises while decoding the frame,
    // before there is a method name to look at. The host still gets an error envelope and is not
    // left waiting.
    const MethodReply garbled = StandardMethodCodec::decodeEnvelope(hostSend(ByteMessage{7, 9, 'g'}));
    EXPECT_NE(failure(garbled), nullptr) << "a frame that cannot be decoded is answered";
    EXPECT_EQ(keys(), before);
}

std::string nestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(MethodChannelServiceTest, DeepNestingAnywhereIsRefusedAndTheModuleKeepsWorking) {
    const std::string deep = nestedArrays(60'000);
    // Puts the same deep value in a colour, a text style, a category, an unknown key and at the
    // top. The unknown key matters because its value would be ignored otherwise, yet the depth
    // limit still covers it.
    const std::string cases[] = {
        R"({"apiKey":"k","userId":"u","theme":{"colors":{"kinoraNavy":)" + deep + "}}}",
        R"({"apiKey":"k","userId":"u","theme":{"text_styles":{"bodyLarge":)" + deep + "}}}",
        R"({"apiKey":"k","userId":"u","workout_categories":[{"id":)" + deep + "}]}",
        R"({"apiKey":"k","userId":"u","unknown":)" + deep + "}",
        deep,
    };
    for (const std::string& configuration : cases) {
        const MethodReply reply = getResult(configuration);
        ASSERT_NE(failure(reply), nullptr) << configuration.substr(0, 60);
        EXPECT_THAT(failure(reply)->message.value_or(""),
                    ::testing::HasSubstr("nested deeper than 128 levels"));
    }
    // A valid call after the five refusals shows that they leave nothing behind that blocks the
    // handler.
    ASSERT_NE(success(getResult(kConfiguration)), nullptr);
    EXPECT_EQ(keys().startingPage, "minis");
}

TEST_F(MethodChannelServiceTest, AHundredThousandKeysAreRead) {
    // The first entry is spliced between quotes, so it closes the key "theme", opens its object
    // and begins the key "colors". That adds one level, which is why the closing braces below
    // differ.
    for (const char* where : {"theme\":{\"colors", "unknown"}) {
        std::string configuration = R"({"apiKey":"k","userId":"u","startingPage":"minis",")" +
                                    std::string(where) + R"(":{)";
        // The pairs come to about 1.9 million bytes, so the size limit for a configuration has to
        // be higher than that.
        for (int i = 0; i < 100'000; ++i) {
            configuration += (i ? ",\"c" : "\"c") + std::to_string(i) + "\":\"#112233\"";
        }
        configuration += std::string(where).find("theme") == 0 ? "}}}" : "}}";
        ASSERT_NE(success(getResult(configuration)), nullptr) << where;
        EXPECT_EQ(keys().startingPage, "minis");
    }
    EXPECT_EQ(keys().colorTheme, (std::map<std::string, nlohmann::ordered_json>{}))
        << "the second message has no theme";
}

TEST_F(MethodChannelServiceTest, ErrorTextsAreUtf8AndNeverQuoteTheConfiguration) {
    // The accented letters put multi-byte characters into the value, so a message that quoted part
    // of it could also cut a character in half.
    const std::string secret = "demo-key-\xC3\xA9t\xC3\xA9";
    // The first four texts break the JSON syntax; the last three parse but hold a value of the
    // wrong type. Both ways of failing must keep the values out of the message.
    const std::string cases[] = {
        R"({"apiKey":")" + secret,                                   // cut inside the value
        R"({"apiKey":")" + secret.substr(0, 9) + R"(\u00"})",         // cut inside an escape
        R"({"apiKey":")" + secret + R"(","userId":)" + secret + "}",  // a value without quotes
        R"({"apiKey":")" + secret + R"(","cl\u00e9s \u00fc":{"a":)" + secret + "}}",
        R"({"apiKey":")" + secret + R"(","assessmentId":")" + secret + R"("})",
        R"({"apiKey":")" + secret + R"(","theme":{"colors":{"n\u00e4vy":1},"text_styles":[")" +
            secret + R"("]}})",
        R"({"apiKey":")" + secret + R"(","userId":"u","workout_categories":[")" + secret + R"("]})",
    };
    for (const std::string& configuration : cases) {
        const MethodReply reply = getResult(configuration);
        ASSERT_NE(failure(reply), nullptr) << configuration;
        const std::string message = failure(reply)->message.value_or("");
        EXPECT_TRUE(isValidUtf8(message)) << message;
        EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("demo-key"))) << message;
        // Looks for the tail of the value as well, since a message might quote only the last few
        // characters read.
        EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("t\xC3\xA9"))) << message;
        // A message must still say where the fault is: a byte position for syntax errors, a key
        // path for wrong types.
        EXPECT_THAT(message, ::testing::AnyOf(::testing::HasSubstr("at byte"),
                                              ::testing::HasSubstr("key \"")))
            << message;
    }
    // The unknown key with an escaped letter is skipped, and the error names the full path of the
    // list found where an object belongs.
    const MethodReply typed = getResult(R"({"apiKey":"k","cl\u00e9s":1,"theme":{"colors":[]}})");
    ASSERT_NE(failure(typed), nullptr);
    EXPECT_EQ(failure(typed)->message, R"(key "theme.colors": expected an object, got a list)");
}

TEST_F(MethodChannelServiceTest, SendDataDeliversTheTextAndSwallowsEveryHostOutcome) {
    // The host's end of the same channel. Its handler is exchanged in each round to produce a
    // different outcome.
    MethodChannel hostChannel{host, std::string(kHostChannelName)};
    struct Case {
        const char* name;
        MethodChannel::Handler hostHandler;
    };
    // The null handler leaves the call unhandled, which is a different reply from an error and
    // must be swallowed as well.
    const std::vector<Case> cases{
        {"host answers", [](MethodCall) -> Task<EncodableValue> { co_return "thanks"; }},
        {"host fails", [](MethodCall) -> Task<EncodableValue> { throw PlatformError("nope"); }},
        {"host does not handle it", nullptr},
    };
    for (const auto& c : cases) {
        hostChannel.setMethodCallHandler(c.hostHandler);
        const std::size_t before = hostReceivedCalls().size();
        // Stays "running" if the send never completes, so a hang is reported differently from a
        // failure.
        std::string outcome = "running";
        auto sending = start(
            store.read(methodChannelServiceProvider)->sendData(R"({"n":1})"),
            [&] { outcome = "done"; }, [&](std::exception_ptr) { outcome = "failed"; });
        loop.runPending();
        EXPECT_EQ(outcome, "done") << c.name;
        // One more call than before, also when no handler is set: the message must reach the
        // host's side whatever becomes of it there.
        ASSERT_EQ(hostReceivedCalls().size(), before + 1) << c.name;
        // The extra parentheses keep the commas inside the braces from being read as macro
        // arguments.
        EXPECT_EQ(hostReceivedCalls().back(), (MethodCall{"receiveResult", R"({"n":1})"})) << c.name;
    }
}

TEST(MethodChannelServiceWithoutMessenger, CreatingAndSendingIgnoreTheMissingMessenger) {
    VirtualEventLoop loop;
    // No messenger is supplied to this store, so both creating the service and sending have to
    // cope without one.
    Store store{loop};
    std::string outcome = "running";
    auto sending = start(
        store.read(methodChannelServiceProvider)->sendData("{}"), [&] { outcome = "done"; },
        [&](std::exception_ptr) { outcome = "failed"; });
    loop.runPending();
    EXPECT_EQ(outcome, "done");
}

/// Sends over its inner messenger; registering or unregistering a handler fails when told to.
class RefusingMessenger final : public BinaryMessenger {
public:
    explicit RefusingMessenger(std::shared_ptr<BinaryMessenger> inner) : inner_(std::move(inner)) {}
    void send(const std::string& channel, ByteMessage message, BinaryReply reply) override {
        inner_->send(channel, std::move(message), std::move(reply));
    }
    void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) override {
        // An empty handler means unregistering, so the handler itself decides which of the two
        // flags applies.
        if (handler ? refuseRegistering : refuseUnregistering) {
            // Thrown before the inner messenger is reached, so its registration stays as it was.
            throw std::runtime_error("the platform channel is not ready");
        }
        inner_->setMessageHandler(channel, std::move(handler));
    }
    bool refuseRegistering = false;
    bool refuseUnregistering = false;

private:
    std::shared_ptr<BinaryMessenger> inner_;
};

TEST(MethodChannelServiceWithARefusingMessenger, TheModuleStartsSendsAndClosesAllTheSame) {
    const struct {
        const char* what;
        bool registering;
        bool unregistering;
    } cases[] = {{"registering fails", true, false}, {"unregistering fails too", true, true}};
    // In the first case only registering fails and unregistering is passed on; in the second both
    // throw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualEventLoop loop;
        auto [module, host] = LoopbackMessenger::pair(loop);
        auto refusing = std::make_shared<RefusingMessenger>(module);
        refusing->refuseRegistering = c.registering;
        refusing->refuseUnregistering = c.unregistering;
        std::vector<std::string> received;
        // The host's end is used directly here. It notes the method name and answers with a null
        // success, so the send can complete.
        host->setMessageHandler(std::string(kHostChannelName), [&](ByteMessage message, BinaryReply reply) {
            received.push_back(StandardMethodCodec::decodeMethodCall(message).method);
            reply(StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{}));
        });
        {
            Store store{loop, {binaryMessengerProvider.overrideWithValue(
                                  std::static_pointer_cast<BinaryMessenger>(refusing))}};
            std::shared_ptr<MethodChannelService> service;
            ASSERT_NO_THROW(service = store.read(methodChannelServiceProvider));
            // The refusal kept the handler from reaching the inner messenger, yet the service was
            // created and can still send.
            EXPECT_FALSE(module->hasHandler(std::string(kHostChannelName)));
            // Gives the caller nothing to wait for, so the result is checked through what the host
            // received. The loop runs while the store is still alive, before unregistering is
            // tried.
            service->sendDataInBackground("{}");
            loop.runPending();
        }  // the store goes: unregistering
        // Exactly one message arrives, and reaching this line shows that the failed unregistering
        // did not escape the store's destruction.
        EXPECT_EQ(received, std::vector<std::string>{"receiveResult"});
    }
}

TEST(MethodChannelServiceLifetime, TheHandlerIsUnregisteredWhenTheStoreGoes) {
    VirtualEventLoop loop;
    auto [module, host] = LoopbackMessenger::pair(loop);
    {
        Store store{loop, {binaryMessengerProvider.overrideWithValue(module)}};
        // Reading the provider creates the service, which registers the handler on the module's
        // end.
        store.read(methodChannelServiceProvider);
        loop.runPending();
        EXPECT_TRUE(module->hasHandler(std::string(kHostChannelName)));
    }
    EXPECT_FALSE(module->hasHandler(std::string(kHostChannelName)));
    // Starts out non-empty, because an empty reply is the expected answer and could not otherwise
    // be told from no reply at all.
    ByteMessage reply{0xEE};
    // The call is well formed, so the empty answer can only come from the missing handler.
    host->send(std::string(kHostChannelName),
               StandardMethodCodec::encodeMethodCall({"getResult", "{}"}),
               [&](ByteMessage answer) { reply = std::move(answer); });
    loop.runPending();
    EXPECT_TRUE(reply.empty()) << "nobody is left to handle the call";
}

}  // namespace
}  // namespace kinora
