#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/async/event_loop.h"
#include "core/channel/binary_messenger.h"

namespace kinora {

/// Two ends of an in-process link: what one end sends reaches the other end's handler of the
/// channel, and the reply comes back, each as a later event of the loop.
class LinkedMessengers {
public:
    explicit LinkedMessengers(EventLoop& loop);

    /// The module's end.
    std::shared_ptr<BinaryMessenger> moduleEnd() const;
    /// The host's end.
    std::shared_ptr<BinaryMessenger> hostEnd() const;

private:
    class End;
    std::shared_ptr<End> module_;
    std::shared_ptr<End> host_;
};

}  // namespace kinora
