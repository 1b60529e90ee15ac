#pragma once

#include <memory>
#include <string>

#include "core/channel/standard_method_codec.h"
#include "core/store/providers.h"
#include "core/task.h"

namespace kinora {

/// The module's end of the host channel: receives the host's configuration ("getResult") and
/// hands the usage counters back ("receiveResult").
///
/// Creating one registers the module's handler on the channel, replacing the handler of any
/// earlier instance. The registration outlives the instance: it stays until another instance
/// registers or the store goes.
class MethodChannelService {
public:
    explicit MethodChannelService(Store& store);

    /// Registers the module's handler for calls from the host; errors while registering (no
    /// messenger installed) are ignored.
    void initChannel();

    /// Invokes "receiveResult" with `text` and waits for the host's answer. Never fails: an
    /// error answer, a host that does not handle the method and a missing messenger are all
    /// ignored.
    Task<void> sendData(std::string text);

private:
    /// Handles one call from the host: anything but "getResult" is answered with an empty
    /// success and changes nothing. "getResult" resets the usage counters, then applies the
    /// configuration text; a malformed configuration changes nothing and fails the call with
    /// the error's text.
    static Task<EncodableValue> _receiveFromHost(Store& store, MethodCall call);

    Store& store_;
};

/// The host channel service; discarded when nothing observes it, while its handler stays
/// registered. Whoever asks for it when no instance exists gets a new one, which registers
/// again.
inline const Provider<std::shared_ptr<MethodChannelService>> methodChannelServiceProvider{
    [](Ref& ref) { return std::make_shared<MethodChannelService>(ref.store()); },
    Lifetime::autoDispose, "methodChannelService"};

}  // namespace kinora
