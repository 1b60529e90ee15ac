/*
 * Links two in-process messengers through an event loop. `send` posts an event that looks up the
 * handler on the opposite end, and the answer travels back through a second post, so neither
 * handler nor reply runs inside the call that caused it. The loop is held by reference and has to
 * outlive both ends and the events they post.
 */
#include "core/channel/linked_messenger.h"

namespace kinora {

class LinkedMessengers::End final : public BinaryMessenger,
                                    public std::enable_shared_from_this<LinkedMessengers::End> {
public:
    explicit End(EventLoop& loop) : loop_(loop) {}

    void connect(const std::shared_ptr<End>& other) { other_ = other; }

    void send(const std::string& channel, ByteMessage message, BinaryReply reply) override {
        loop_.post([other = other_, channel, message = std::move(message),
                    reply = std::move(reply), &loop = loop_]() mutable {
            auto receiver = other.lock();
            // The reply travels back as a later event too, and at most once.
            auto answer = [&loop, reply = std::move(reply)](ByteMessage bytes) {
                if (reply) {
                    loop.post([reply, bytes = std::move(bytes)]() mutable { reply(std::move(bytes)); });
                }
            };
            // An end destroyed before delivery answers like one without a handler, so the sender
            // is not left waiting.
            if (!receiver) {
                answer({});
                return;
            }
            receiver->deliver(channel, std::move(message), std::move(answer));
        });
    }

    void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) override {
        if (handler) {
            handlers_[channel] = std::move(handler);
        } else {
            handlers_.erase(channel);
        }
    }

private:
    void deliver(const std::string& channel, ByteMessage message, BinaryReply reply) {
        const auto found = handlers_.find(channel);
        if (found == handlers_.end()) {
            reply({});
            return;
        }
        // The copy keeps the handler alive while it runs, even if it replaces or removes itself
        // through `setMessageHandler`.
        const BinaryMessageHandler handler = found->second;
        handler(std::move(message), std::move(reply));
    }

    EventLoop& loop_;
    // Weak because the ends point at each other; owning pointers would form a cycle and neither
    // would be freed.
    std::weak_ptr<End> other_;
    std::map<std::string, BinaryMessageHandler> handlers_;
};

LinkedMessengers::LinkedMessengers(EventLoop& loop)
    : module_(std::make_shared<End>(loop)), host_(std::make_shared<End>(loop)) {
    module_->connect(host_);
    host_->connect(module_);
}

std::shared_ptr<BinaryMessenger> LinkedMessengers::moduleEnd() const { return module_; }
std::shared_ptr<BinaryMessenger> LinkedMessengers::hostEnd() const { return host_; }

}  // namespace kinora
