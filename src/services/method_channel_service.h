#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/async/detached_tasks.h"
#include "core/async/task.h"
#include "core/channel/binary_messenger.h"
#include "core/store/providers.h"
#include "ports/port_providers.h"
#include "services/method_channel.h"

namespace kinora {

/// The module's end of the host channel, one for the store's whole life: it registers the
/// module's handler, which receives the host's configuration ("getResult"), and hands the usage
/// counters back ("receiveResult"). When the store goes, the handler is unregistered, so the
/// messenger never calls into a store that no longer exists, and unfinished sends are dropped.
class MethodChannelService {
public:
    /// Registers the handler at once. Without a messenger (none installed) the module cannot hear
    /// the host and keeps its defaults.
    MethodChannelService(Store& store, std::shared_ptr<BinaryMessenger> messenger);
    ~MethodChannelService();
    MethodChannelService(const MethodChannelService&) = delete;
    MethodChannelService& operator=(const MethodChannelService&) = delete;

    /// Makes the module's handler the channel's one handler, replacing any earlier one. An error
    /// of the messenger while registering is ignored.
    void initChannel();

    /// Invokes "receiveResult" with `text` and waits for the host's answer. Never fails: an
    /// error answer, a host that does not handle the method and a missing messenger are all
    /// ignored.
    Task<void> sendData(std::string text);

    /// Sends like sendData while nobody waits: the service keeps the send until the host answers.
    void sendDataInBackground(std::string text);

private:
    /// Handles one call from the host: anything but "getResult" is answered with an empty
    /// success and changes nothing. "getResult" resets the usage counters, then applies the
    /// configuration text; a malformed configuration changes nothing and fails the call with
    /// the error's text.
    static Task<EncodableValue> _receiveFromHost(Store& store, MethodCall call);

    Store& store_;
    std::optional<MethodChannel> channel_;
    DetachedTasks sending_;
};

/// The host channel service, kept for the store's life. The start-up reads it once, which
/// registers the handler.
inline const Provider<std::shared_ptr<MethodChannelService>> methodChannelServiceProvider{
    [](Ref& ref) {
        std::shared_ptr<BinaryMessenger> messenger;
        try {
            messenger = ref.read(binaryMessengerProvider);
        } catch (...) {
            // No messenger installed: nobody to talk to.
        }
        return std::make_shared<MethodChannelService>(ref.store(), std::move(messenger));
    },
    Lifetime::keepAlive, "methodChannelService"};

}  // namespace kinora
