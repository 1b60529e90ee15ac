#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/async/event_loop.h"
#include "core/channel/binary_messenger.h"

namespace kinora::fakes {

/// One end of an in-process link between two messengers, e.g. the module's and the host's.
///
/// What one end sends reaches the handler that the other end set for the channel, as a later
/// event of the loop; the reply travels back as another event. A message on a channel without a
/// handler is answered with empty bytes. Each end records the messages that reached it.
class LoopbackMessenger final : public BinaryMessenger {
public:
    struct Received {
        std::string channel;
        ByteMessage message;
    };

    /// Two connected ends.
    static std::pair<std::shared_ptr<LoopbackMessenger>, std::shared_ptr<LoopbackMessenger>> pair(
        EventLoop& loop) {
        auto link = std::make_shared<Link>(loop);
        return {std::shared_ptr<LoopbackMessenger>(new LoopbackMessenger(link, 0)),
                std::shared_ptr<LoopbackMessenger>(new LoopbackMessenger(link, 1))};
    }

    void send(const std::string& channel, ByteMessage message, BinaryReply reply) override {
        const int to = 1 - side_;
        link_->loop.post([link = link_, to, channel, message = std::move(message), reply]() {
            link->received[to].push_back({channel, message});
            const auto found = link->handlers[to].find(channel);
            if (found == link->handlers[to].end()) {
                link->loop.post([reply] { reply({}); });
                return;
            }
            // Called in place, as a platform messenger would: the handler may replace itself.
            found->second(message, [link, reply](ByteMessage answer) {
                link->loop.post([reply, answer = std::move(answer)] { reply(answer); });
            });
        });
    }

    void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) override {
        ++link_->registrations[side_];
        if (handler) {
            link_->handlers[side_][channel] = std::move(handler);
        } else {
            link_->handlers[side_].erase(channel);
        }
    }

    bool hasHandler(const std::string& channel) const {
        return link_->handlers[side_].count(channel) != 0;
    }
    /// How often this end set or removed a handler.
    int registrations() const { return link_->registrations[side_]; }
    /// The messages that reached this end, oldest first.
    const std::vector<Received>& received() const { return link_->received[side_]; }

private:
    struct Link {
        explicit Link(EventLoop& l) : loop(l) {}
        EventLoop& loop;
        std::map<std::string, BinaryMessageHandler> handlers[2];
        std::vector<Received> received[2];
        int registrations[2] = {0, 0};
    };

    LoopbackMessenger(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {}

    std::shared_ptr<Link> link_;
    int side_;
};

}  // namespace kinora::fakes
