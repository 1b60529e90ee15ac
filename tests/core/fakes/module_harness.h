#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/channel/standard_method_codec.h"
#include "core/store/store.h"
#include "core/async/virtual_event_loop.h"
#include "core/fakes/loopback_messenger.h"
#include "core/fakes/recording_platform.h"
#include "ports/port_providers.h"
#include "services/method_channel.h"
#include "services/method_channel_service.h"

namespace kinora::fakes {

/// A module as the start-up leaves it (a store with a messenger and a system navigator, the host
/// channel service read once), and the host at the other end of the channel.
struct ModuleHarness {
    ModuleHarness()
        : ends(LoopbackMessenger::pair(loop)),
          module(ends.first),
          host(ends.second),
          store(loop, {binaryMessengerProvider.overrideWithValue(module),
                       systemNavigatorProvider.overrideWithValue(navigator)}) {
        store.read(methodChannelServiceProvider);
        loop.runPending();
    }

    /// Sends raw bytes from the host on the module's channel and waits for the reply.
    ByteMessage hostSend(ByteMessage message) {
        ByteMessage reply{0xEE};  // never a valid reply: shows that none arrived
        host->send(std::string(kHostChannelName), std::move(message),
                   [&reply](ByteMessage answer) { reply = std::move(answer); });
        loop.runPending();
        return reply;
    }
    /// Calls `method` from the host and waits for the module's reply.
    MethodReply hostCall(std::string method, EncodableValue argument) {
        return StandardMethodCodec::decodeEnvelope(hostSend(
            StandardMethodCodec::encodeMethodCall(MethodCall{std::move(method), std::move(argument)})));
    }
    MethodReply getResult(std::string configuration) {
        return hostCall("getResult", std::move(configuration));
    }

    /// The calls that reached the host on the module's channel, oldest first.
    std::vector<MethodCall> hostReceivedCalls() const {
        std::vector<MethodCall> calls;
        for (const auto& received : host->received()) {
            if (received.channel == kHostChannelName) {
                calls.push_back(StandardMethodCodec::decodeMethodCall(received.message));
            }
        }
        return calls;
    }

    VirtualEventLoop loop;
    std::pair<std::shared_ptr<LoopbackMessenger>, std::shared_ptr<LoopbackMessenger>> ends;
    std::shared_ptr<LoopbackMessenger> module;
    std::shared_ptr<LoopbackMessenger> host;
    std::shared_ptr<RecordingSystemNavigator> navigator = std::make_shared<RecordingSystemNavigator>();
    Store store;
};

inline const MethodSuccess* success(const MethodReply& reply) {
    return std::get_if<MethodSuccess>(&reply);
}
inline const MethodError* failure(const MethodReply& reply) {
    return std::get_if<MethodError>(&reply);
}

}  // namespace kinora::fakes
