#include "services/method_channel_service.h"

#include <stdexcept>
#include <utility>

#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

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

MethodChannelService::MethodChannelService(Store& store,
                                           std::shared_ptr<BinaryMessenger> messenger)
    : store_(store) {
    if (messenger) {
        channel_.emplace(std::move(messenger), std::string(kHostChannelName));
    }
    initChannel();
}

MethodChannelService::~MethodChannelService() {
    sending_.clear();
    if (channel_) {
        try {
            channel_->setMethodCallHandler(nullptr);
        } catch (...) {
            // A messenger that cannot unregister must not end the module as it closes.
        }
    }
}

void MethodChannelService::initChannel() {
    if (!channel_) {
        return;
    }
    Store* store = &store_;
    try {
        channel_->setMethodCallHandler(
            [store](MethodCall call) { return _receiveFromHost(*store, std::move(call)); });
    } catch (...) {
        // The module then does not hear the host and keeps its defaults; it still starts and
        // still hands the counters back.
    }
}

Task<void> MethodChannelService::sendData(std::string text) {
    return sendIgnoringErrors(channel_, std::move(text));
}

void MethodChannelService::sendDataInBackground(std::string text) {
    sending_.run(sendData(std::move(text)));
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
