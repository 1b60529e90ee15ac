/*
 * Ties the unwaited work on the host channel to the channel's own life: close() sets the flag
 * first, so runDetached() drops later tasks, and a second close() does nothing.
 */
#include "services/host_channel.h"

#include <string>
#include <utility>

namespace kinora {

HostChannel::HostChannel(std::shared_ptr<BinaryMessenger> messenger)
    : channel_(std::move(messenger), std::string(kHostChannelName)) {}

HostChannel::~HostChannel() { detached_.clear(); }

void HostChannel::runDetached(Task<void> task) {
    if (!closed_) {
        detached_.run(std::move(task));
    }
}

void HostChannel::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    detached_.clear();
    channel_.setMethodCallHandler(nullptr);
}

}  // namespace kinora
