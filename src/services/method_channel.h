#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/channel/encodable_value.h"
#include "core/channel/standard_method_codec.h"
#include "core/async/task.h"
#include "core/channel/binary_messenger.h"

namespace kinora {

/// The one channel between the module and its host.
inline constexpr std::string_view kHostChannelName = "com.kinora.test_kinora_module/result";

/// A call on a method channel that the other side answered with an error envelope. Thrown by a
/// method call handler, it becomes that envelope.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(std::string code, std::optional<std::string> message = std::nullopt,
                           EncodableValue details = {});

    const std::string& code() const noexcept { return code_; }
    const std::optional<std::string>& message() const noexcept { return message_; }
    const EncodableValue& details() const noexcept { return details_; }

private:
    std::string code_;
    std::optional<std::string> message_;
    EncodableValue details_;
};

/// A call on a method channel that nobody on the other side handled (an empty reply). Thrown by
/// a method call handler, it answers the call with an empty reply.
class MethodNotHandledError : public std::runtime_error {
public:
    MethodNotHandledError(std::string_view channel, std::string_view method);
};

/// A named channel of method calls over a BinaryMessenger, in the standard method codec.
///
/// The channel is a light handle: copies talk over the same messenger and channel name. A
/// handler stays registered on the messenger until it is replaced or removed, however long the
/// handle that set it lives.
class MethodChannel {
public:
    /// Answers one call: the task's value becomes a success envelope; a PlatformError becomes an
    /// error envelope with its code, message and details; a MethodNotHandledError an empty reply;
    /// any other error an error envelope with the code "error" and the error's text as message.
    using Handler = std::function<Task<EncodableValue>(MethodCall call)>;

    MethodChannel(std::shared_ptr<BinaryMessenger> messenger, std::string name);

    const std::string& name() const { return name_; }

    /// Calls `method` on the other side. Resolves with the success value; fails with
    /// PlatformError for an error envelope, MethodNotHandledError for an empty reply and
    /// CodecError for a reply that cannot be decoded. Dropping the task before the reply
    /// arrives ignores the reply.
    Task<EncodableValue> invokeMethod(std::string method, EncodableValue argument = {}) const;

    /// Makes `handler` the channel's one handler on this side, replacing any earlier one; an
    /// empty handler removes it. A call that cannot be decoded is answered with an error
    /// envelope (code "error", the decoder's text as message).
    void setMethodCallHandler(Handler handler) const;

private:
    std::shared_ptr<BinaryMessenger> messenger_;
    std::string name_;
};

}  // namespace kinora
