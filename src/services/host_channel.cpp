#include "services/host_channel.h"

#include <string>
#include <utility>

namespace kinora {

HostChannel::HostChannel(std::shared_ptr<BinaryMessenger> messenger)
    : channel_(std::move(messenger), std::string(kHostChannelName)) {}

HostChannel::~HostChannel() { detached_.clear(); }

void HostChannel::runDetached(Task<void> task) {
    if (closed_) {
        return;
    }
    const std::uint64_t id = nextTask_++;
    // The task may finish before `start` returns; then there is nothing to keep.
    auto finished = std::make_shared<bool>(false);
    auto forget = [this, id, finished] {
        *finished = true;
        detached_.erase(id);
    };
    TaskHandle handle = start(std::move(task), forget, [forget](std::exception_ptr) { forget(); });
    if (!*finished) {
        detached_.emplace(id, std::move(handle));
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
