#include "services/method_channel_service.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "services/host_channel.h"
#include "services/method_channel.h"

namespace kinora {

namespace {

Task<void> sendIgnoringErrors(std::optional<MethodChannel> channel, std::string text) {
    if (!channel) {
        co_return;
    }
    try {
        co_await channel->invokeMethod("receiveResult", std::move(text));
    } catch (...) {
        // The host's answer does not matter: the module proceeds as if it had the counters.
    }
}

}  // namespace

MethodChannelService::MethodChannelService(Store& store) : store_(store) { initChannel(); }

void MethodChannelService::initChannel() {
    try {
        Store* store = &store_;
        store_.read(hostChannelProvider)->channel().setMethodCallHandler([store](MethodCall call) {
            return _receiveFromHost(*store, std::move(call));
        });
    } catch (...) {
        // Without a messenger the module cannot hear the host; it keeps its defaults.
    }
}

Task<void> MethodChannelService::sendData(std::string text) {
    std::optional<MethodChannel> channel;
    try {
        channel = store_.read(hostChannelProvider)->channel();
    } catch (...) {
        // No messenger installed: nothing to send on.
    }
    return sendIgnoringErrors(std::move(channel), std::move(text));
}

Task<EncodableValue> MethodChannelService::_receiveFromHost(Store& store, MethodCall call) {
    if (call.method != "getResult") {
        co_return EncodableValue{};
    }
    // Before the message is read: even a message that then fails resets the counters.
    store.invalidate(usageDataManagerProvider);
    try {
        const auto* text = call.arguments.getIf<std::string>();
        if (text == nullptr) {
            throw std::invalid_argument(
                "the getResult argument must be a text holding the configuration JSON");
        }
        const ModuleKeysUpdate update = parseModuleKeysMessage(*text);
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    } catch (const PlatformError&) {
        // A platform failure on the way is not the host's fault: the call still succeeds.
    }
    co_return EncodableValue{};
}

}  // namespace kinora
