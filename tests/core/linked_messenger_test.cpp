/*
 * Checks that two linked messengers carry messages and replies as loop events, so an answer exists
 * only after runPending, and that a channel without a handler still answers.
 */
#include "core/channel/linked_messenger.h"

#include <gtest/gtest.h>

#include "core/async/virtual_event_loop.h"

namespace kinora {
namespace {

TEST(LinkedMessengers, MessagesAndRepliesCrossAsLaterEvents) {
    VirtualEventLoop loop;
    LinkedMessengers link(loop);
    link.moduleEnd()->setMessageHandler("ch", [](ByteMessage message, BinaryReply reply) {
        message.push_back(9);
        reply(message);
    });
    std::optional<ByteMessage> answer;
    link.hostEnd()->send("ch", {1, 2}, [&](ByteMessage reply) { answer = reply; });
    EXPECT_FALSE(answer) << "nothing happens inside send";
    loop.runPending();
    EXPECT_EQ(answer, (ByteMessage{1, 2, 9}));
}

TEST(LinkedMessengers, UnhandledChannelsAnswerWithEmptyBytes) {
    VirtualEventLoop loop;
    LinkedMessengers link(loop);
    link.hostEnd()->setMessageHandler("ch", [](ByteMessage, BinaryReply reply) { reply({7}); });
    // An empty handler removes the one set just before, so the answer must be empty bytes and not
    // {7}. The optional tells an empty answer from none.
    link.hostEnd()->setMessageHandler("ch", {});
    std::optional<ByteMessage> answer;
    link.moduleEnd()->send("ch", {1}, [&](ByteMessage reply) { answer = reply; });
    loop.runPending();
    EXPECT_EQ(answer, ByteMessage{});
}

}  // namespace
}  // namespace kinora
