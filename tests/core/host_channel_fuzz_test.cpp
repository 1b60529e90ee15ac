// A bounded fuzz run over the module's end of the host channel and the relay framing: random
// bytes, mutated calls and hostile JSON inside "getResult". Every message must be answered with
// a reply that decodes, no error text may be ill-formed UTF-8, and the module must still take a
// good configuration afterwards. The seed is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/channel/relay_frame.h"
#include "core/fakes/module_harness.h"
#include "core/json/utf8.h"
#include "persistence/models/module_keys_message.h"
#include "persistence/module_keys_manager.h"

namespace kinora {
namespace {

using fakes::failure;
using fakes::ModuleHarness;
using fakes::success;

// GoogleTest builds a fresh fixture for each test, so each test starts from the same seed,
// whatever ran before it. The helpers draw from one shared engine, so adding, removing or
// reordering a draw changes the later inputs of that test.
class HostChannelFuzz : public ::testing::Test, protected ModuleHarness {
protected:
    std::mt19937 random{20261215};

    // Gives 0 to n - 1, so below(4) yields 0, 1, 2 or 3. n must be at least 1: for 0 the unsigned
    // n - 1 wraps to the largest size_t and the result is no longer a usable index.
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

    ByteMessage randomBytes(std::size_t maxSize) {
        // The + 1 makes maxSize itself a possible length; 0 is possible too, so empty messages are
        // part of the run.
        ByteMessage bytes(below(maxSize + 1));
        for (auto& b : bytes) b = static_cast<std::uint8_t>(below(256));
        return bytes;
    }

    ByteMessage mutate(ByteMessage bytes) {
        const std::size_t edits = 1 + below(4);
        // A truncation can empty the message before the edits are used up. The loop must stop
        // then, because below(0) has no valid result.
        for (std::size_t i = 0; i < edits && !bytes.empty(); ++i) {
            switch (below(4)) {
                case 0: bytes[below(bytes.size())] = static_cast<std::uint8_t>(below(256)); break;
                // The new size is below the old one, so this cuts at least one byte and may cut
                // them all.
                case 1: bytes.resize(below(bytes.size())); break;
                case 2: bytes.insert(bytes.begin() + static_cast<long>(below(bytes.size())), static_cast<std::uint8_t>(below(256))); break;
                default: bytes[below(bytes.size())] ^= static_cast<std::uint8_t>(1u << below(8)); break;
            }
        }
        return bytes;
    }

    std::string hostileJson() {
        // Between 100 and 5099. The low end lies under the parser's 128 levels, so the bracket
        // case lands on both sides of that limit.
        const std::size_t depth = 100 + below(5000);
        switch (below(6)) {
            case 0: return std::string(depth, '[') + std::string(depth, ']');
            case 1: return R"({"theme":{"colors":)" + std::string(depth, '{') + "}";
            case 2: {
                std::string text = R"({"apiKey":"k","userId":"u","x":{)";
                // The separator depends on i, so the members read "0":[],"1":[] with no leading
                // comma. This case is wide instead of deep.
                for (std::size_t i = 0; i < depth; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":[]";
                return text + "}}";
            }
            // One byte above the constant, and only spaces, so size is tested without any JSON
            // content.
            case 3: return std::string(kMaxModuleKeysMessageBytes + 1, ' ');
            case 4: {
                std::string text = R"({"apiKey":"k","userId":"u","startingPage":"minis"})";
                // The positions may coincide and a new byte may equal the old one, so now and then
                // the text stays a good configuration. That is why expectAnswered accepts
                // successes as well as errors.
                for (std::size_t i = 0; i < 3; ++i) text[below(text.size())] = static_cast<char>(below(256));
                return text;
            }
            default: {
                ByteMessage bytes = randomBytes(64);
                return std::string(bytes.begin(), bytes.end());
            }
        }
    }

    /// Sends `message`; the reply must be empty or an envelope that decodes, with UTF-8 texts.
    void expectAnswered(ByteMessage message) {
        const ByteMessage reply = hostSend(std::move(message));
        // The single byte 0xEE stands for a reply that never came; an empty reply is different and
        // decodes as "not handled".
        ASSERT_NE(reply, ByteMessage{0xEE}) << "no reply";
        const MethodReply decoded = StandardMethodCodec::decodeEnvelope(reply);
        if (const MethodError* error = failure(decoded)) {
            // The message text is optional. A missing one counts as empty, which is valid, so the
            // dereference is evaluated only when a text exists.
            EXPECT_TRUE(isValidUtf8(error->message.value_or(""))) << *error->message;
        }
    }
};

TEST_F(HostChannelFuzz, EveryMessageIsAnsweredAndTheModuleKeepsWorking) {
    const ByteMessage goodCall =
        StandardMethodCodec::encodeMethodCall({"getResult", R"({"apiKey":"k","userId":"u"})"});
    for (int round = 0; round < 500; ++round) {
        switch (below(3)) {
            case 0: expectAnswered(randomBytes(48)); break;
            case 1: expectAnswered(mutate(goodCall)); break;
            default:
                expectAnswered(StandardMethodCodec::encodeMethodCall({"getResult", hostileJson()}));
                break;
        }
        // A failed ASSERT inside expectAnswered returns only from that helper, so the loop has to
        // check for it and stop.
        if (HasFatalFailure()) return;
    }
    ASSERT_NE(success(getResult(R"({"apiKey":"k","userId":"u","startingPage":"minis"})")), nullptr);
    EXPECT_EQ(store.read(moduleKeysManagerProvider).startingPage, "minis");
}

TEST_F(HostChannelFuzz, TheFrameReaderSurvivesAnyStream) {
    const ByteMessage good = encodeRelayFrame(
        {RelayFrameKind::hostMessage, 1, std::string(kHostChannelName),
         StandardMethodCodec::encodeMethodCall({"getResult", "{}"})});
    for (int round = 0; round < 2000; ++round) {
        // A new reader for each round keeps the damage of one stream out of the next.
        RelayFrameReader reader;
        reader.append(below(2) ? randomBytes(64) : mutate(good));
        // Reads until next() has no complete frame left or an error ends the stream. After an
        // error that does not end it the loop calls next() again, so the reader must move past the
        // bad frame or this would never finish.
        for (bool more = true; more;) {
            try {
                more = reader.next().has_value();
            } catch (const RelayFrameError& error) {
                EXPECT_TRUE(isValidUtf8(error.what()));
                more = !error.endsStream();
            }
        }
    }
}

}  // namespace
}  // namespace kinora
