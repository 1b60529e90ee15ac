#pragma once

#include <memory>

#include "core/detached_tasks.h"
#include "core/store/providers.h"
#include "core/task.h"
#include "ports/binary_messenger.h"
#include "ports/port_providers.h"
#include "services/method_channel.h"

namespace kinora {

/// The module's end of the host channel for as long as the store lives: the channel over the
/// installed messenger, and the work on it that nobody waits for (a send whose answer nobody
/// needs). When the store goes, the module's handler is unregistered, so the messenger never
/// calls into a store that no longer exists, and the unfinished work is dropped.
class HostChannel {
public:
    explicit HostChannel(std::shared_ptr<BinaryMessenger> messenger);
    ~HostChannel();
    HostChannel(const HostChannel&) = delete;
    HostChannel& operator=(const HostChannel&) = delete;

    const MethodChannel& channel() const { return channel_; }

    /// Runs `task` to its end; nobody waits for it and its result and errors are dropped.
    void runDetached(Task<void> task);
    /// Unregisters the module's handler and drops the unfinished work.
    void close();

private:
    MethodChannel channel_;
    DetachedTasks detached_;
    bool closed_ = false;
};

/// The host channel of the store, over the messenger of `binaryMessengerProvider`; fails when no
/// messenger is installed.
inline const Provider<std::shared_ptr<HostChannel>> hostChannelProvider{
    [](Ref& ref) {
        auto channel = std::make_shared<HostChannel>(ref.read(binaryMessengerProvider));
        ref.onDispose([channel] { channel->close(); });
        return channel;
    },
    Lifetime::keepAlive, "hostChannel"};

}  // namespace kinora
