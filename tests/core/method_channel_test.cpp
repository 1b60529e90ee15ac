/*
 * Joins two method channels through a loopback messenger and checks what the caller sees for each
 * way a handler can end. The caller's task, the handler and the messenger share one virtual loop,
 * so nothing is answered until a test advances it. The describe overloads turn values and errors
 * into one line of text, which lets a table compare outcomes as strings. Some tests go below the
 * channel and send or answer raw bytes, to check both ends against frames that cannot be decoded.
 */
#include "services/method_channel.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/async/delay.h"
#include "core/async/virtual_event_loop.h"
#include "core/fakes/loopback_messenger.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

using fakes::LoopbackMessenger;

// Covers only the kinds these tests use and gives "?" for others. Lists recurse, so a list of
// "echo" and 42 becomes [echo, 42].
std::string describe(const EncodableValue& value) {
    if (value.isNull()) return "null";
    if (const auto* text = value.getIf<std::string>()) return *text;
    // integer() reads both integer widths, so the text does not depend on which one the codec
    // chose.
    if (const auto number = value.integer()) return std::to_string(*number);
    if (const auto* list = value.getIf<EncodableList>()) {
        std::string out = "[";
        // out starts as "[", so a size above 1 means something has been written and a separator is
        // due.
        for (const auto& element : *list) out += (out.size() > 1 ? ", " : "") + describe(element);
        return out + "]";
    }
    return "?";
}

// What the caller of invokeMethod sees, as one line.
std::string describe(const std::exception_ptr& failure) {
    // An exception_ptr can only be examined by throwing it again. The catch-all stands last
    // because C++ takes the first clause that matches.
    try {
        std::rethrow_exception(failure);
    } catch (const PlatformError& error) {
        return "PlatformError " + error.code() + " / " + error.message().value_or("(none)") +
               " / " + describe(error.details());
    } catch (const MethodNotHandledError&) {
        return "not handled";
    } catch (const CodecError&) {
        return "codec error";
    } catch (...) {
        return "other error";
    }
}

class MethodChannelTest : public ::testing::Test {
protected:
    // Calls `method` from the "a" end and runs the loop until it is answered (or for `wait`).
    std::string call(std::string method, EncodableValue argument = {}, Duration wait = {}) {
        // Stays as it is if neither callback runs within the given time, so a lost call shows up
        // in the comparison. Both callbacks write to this local, and the running task is held in
        // the same scope.
        std::string outcome = "no answer";
        auto running = start(
            caller.invokeMethod(std::move(method), std::move(argument)),
            [&](EncodableValue value) { outcome = "value " + describe(value); },
            [&](std::exception_ptr failure) { outcome = describe(failure); });
        loop.advance(wait);
        return outcome;
    }

    VirtualEventLoop loop;
    // Members are built in the order they are declared: the loop first, then the two ends that use
    // it, then the channels that use the ends. Keep this order.
    std::pair<std::shared_ptr<LoopbackMessenger>, std::shared_ptr<LoopbackMessenger>> ends =
        LoopbackMessenger::pair(loop);
    MethodChannel caller{ends.first, "test/channel"};
    MethodChannel callee{ends.second, "test/channel"};
};

TEST_F(MethodChannelTest, TheCallerSeesWhatTheHandlerAnswered) {
    struct Case {
        const char* name;
        MethodChannel::Handler handler;
        std::string outcome;
    };
    // The lambdas that only throw contain no co_await or co_return, so they are plain functions:
    // they throw while being called and no Task is returned. The channel must turn that into a
    // reply too.
    const std::vector<Case> cases{
        {"a value; the handler gets the method and the argument",
         [](MethodCall call) -> Task<EncodableValue> {
             co_return EncodableList{call.method, call.arguments};
         },
         "value [echo, 42]"},
        {"a platform error keeps code, message and details",
         [](MethodCall) -> Task<EncodableValue> {
             throw PlatformError("bad-key", "the key was refused", EncodableValue(7));
         },
         "PlatformError bad-key / the key was refused / 7"},
        {"any other error becomes code \"error\" with its text",
         [](MethodCall) -> Task<EncodableValue> { throw std::runtime_error("boom"); },
         "PlatformError error / boom / null"},
        {"an error thrown before the task starts is answered the same way",
         [](MethodCall) -> Task<EncodableValue> { throw std::runtime_error("at once"); },
         "PlatformError error / at once / null"},
        {"a handler may decline the call", [](MethodCall) -> Task<EncodableValue> {
             // Declining gives the caller the same outcome as a channel with no handler, which the
             // next case shows.
             throw MethodNotHandledError("test/channel", "echo");
         },
         "not handled"},
        {"no handler", nullptr, "not handled"},
    };
    for (const auto& c : cases) {
        // Each case replaces the handler of the one before; the last sets it to null, which
        // removes it.
        callee.setMethodCallHandler(c.handler);
        EXPECT_EQ(call("echo", 42), c.outcome) << c.name;
    }
}

TEST_F(MethodChannelTest, AnAsynchronousHandlerAnswersWhenItIsDone) {
    callee.setMethodCallHandler([this](MethodCall) -> Task<EncodableValue> {
        co_await delayFor(loop, 2s);
        co_return "late";
    });
    std::optional<std::string> answer;
    auto running = start(
        caller.invokeMethod("slow"), [&](EncodableValue value) { answer = describe(value); },
        [](std::exception_ptr) {});
    // One millisecond short of the handler's two seconds, so the next step lands exactly on the
    // moment it is due.
    loop.advance(1999ms);
    EXPECT_FALSE(answer);
    loop.advance(1ms);
    EXPECT_EQ(answer, "late");

    // A caller that gave up does not get the late answer, and nothing breaks.
    bool answered = false;
    auto abandoned = start(
        caller.invokeMethod("slow"), [&](EncodableValue) { answered = true; },
        [&](std::exception_ptr) { answered = true; });
    loop.advance(1s);
    // Cancelled after one second, while the handler still has one to wait. The two seconds that
    // follow take the loop past its answer, and either callback would set the flag.
    abandoned.cancel();
    loop.advance(2s);
    EXPECT_FALSE(answered);
}

TEST_F(MethodChannelTest, MalformedFramesAreAnsweredOrReportedNeverTrusted) {
    int handled = 0;
    callee.setMethodCallHandler([&](MethodCall) -> Task<EncodableValue> {
        ++handled;
        co_return nullptr;
    });
    ByteMessage reply{0xEE};
    // Type 7 is a string and the size says 200, but one byte follows. It is sent through the
    // messenger because invokeMethod would only produce well-formed calls.
    ends.first->send("test/channel", ByteMessage{7, 200, 'g'},  // a string whose size runs past the end
                     [&](ByteMessage answer) { reply = std::move(answer); });
    loop.runPending();
    const MethodReply decoded = StandardMethodCodec::decodeEnvelope(reply);
    ASSERT_TRUE(std::holds_alternative<MethodError>(decoded));
    EXPECT_EQ(std::get<MethodError>(decoded).code, "error");
    // The call could not be decoded, so the handler must not have been reached.
    EXPECT_EQ(handled, 0);

    // Takes the place of the callee's handler on the same end and channel, so the caller receives
    // these raw bytes. The failure must reach it as a codec error and not as a value.
    ends.second->setMessageHandler("test/channel", [](ByteMessage, BinaryReply answer) {
        answer(ByteMessage{0, 99});  // a success envelope with an unknown type byte
    });
    EXPECT_EQ(call("anything"), "codec error");
}

TEST_F(MethodChannelTest, AHandlerThatReplacesItselfWhileRunningStillAnswers) {
    callee.setMethodCallHandler([this](MethodCall) -> Task<EncodableValue> {
        // Replaces the stored handler while the first one is still running. The first call must
        // still get its own result; only the next one reaches the new handler. Nothing captured is
        // used after this line, because the closure that holds it may be gone.
        callee.setMethodCallHandler([](MethodCall) -> Task<EncodableValue> { co_return "second"; });
        co_return "first";
    });
    EXPECT_EQ(call("x"), "value first");
    EXPECT_EQ(call("x"), "value second");
}

}  // namespace
}  // namespace kinora
