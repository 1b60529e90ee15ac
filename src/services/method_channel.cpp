/*
 * Carries method calls both ways over a binary messenger in the standard codec. Outward,
 * invokeMethod() encodes the call, suspends until the reply callback fires and turns the envelope
 * into a value or a thrown error. Inward, setMethodCallHandler() installs a callback that decodes
 * the message, runs the handler as a detached task and encodes its outcome. replyForFailure()
 * mirrors the error half of invoke(), so what a handler throws maps to the matching reply.
 */
#include "services/method_channel.h"

#include "core/async/detached_tasks.h"
#include "core/json/utf8.h"

#include <cstdint>
#include <exception>
#include <utility>
#include <variant>

namespace kinora {

// The base class is initialised first, so its text is built before code and message are moved
// away. A missing message reads "PlatformError(code, null)".
PlatformError::PlatformError(std::string code, std::optional<std::string> message,
                             EncodableValue details)
    : std::runtime_error("PlatformError(" + code + ", " + message.value_or("null") + ")"),
      code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)) {}

MethodNotHandledError::MethodNotHandledError(std::string_view channel, std::string_view method)
    : std::runtime_error("No handler for method " + std::string(method) + " on channel " +
                         std::string(channel)) {}

namespace {

// Takes everything by value, so the running task does not depend on the MethodChannel that started
// it.
Task<EncodableValue> invoke(std::shared_ptr<BinaryMessenger> messenger, std::string channel,
                            MethodCall call) {
    const ByteMessage message = StandardMethodCodec::encodeMethodCall(call);
    // The lambda may capture by reference because the message and the channel name live in the
    // coroutine's frame, which outlasts the suspension.
    const ByteMessage replyBytes =
        co_await FromCallback<ByteMessage>([&](Completion<ByteMessage> done) {
            messenger->send(channel, message,
                            [done](ByteMessage answer) { done.resolve(std::move(answer)); });
            // An empty canceller: dropping the task does not call the message back.
            return FromCallback<ByteMessage>::Canceller{};
        });
    MethodReply reply = StandardMethodCodec::decodeEnvelope(replyBytes);
    if (auto* success = std::get_if<MethodSuccess>(&reply)) {
        co_return std::move(success->result);
    }
    if (auto* error = std::get_if<MethodError>(&reply)) {
        throw PlatformError(std::move(error->code), std::move(error->message),
                            std::move(error->details));
    }
    throw MethodNotHandledError(channel, call.method);
}

/// The reply that a handler's failure becomes.
ByteMessage replyForFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const PlatformError& error) {
        const auto& message = error.message();
        return StandardMethodCodec::encodeErrorEnvelope(MethodError{
            toValidUtf8(error.code()), message ? std::optional(toValidUtf8(*message)) : std::nullopt,
            error.details(), std::nullopt});
    } catch (const MethodNotHandledError&) {
        // An empty reply is how the other side learns that nobody handled the call.
        return {};
    } catch (const std::exception& error) {
        // A strict decoder on the host must be able to read every message.
        return StandardMethodCodec::encodeErrorEnvelope(
            MethodError{"error", toValidUtf8(error.what()), {}, std::nullopt});
    } catch (...) {
        return StandardMethodCodec::encodeErrorEnvelope(
            MethodError{"error", std::string("unknown error"), {}, std::nullopt});
    }
}

// Encoding can throw too; the failure then becomes the reply, so the caller still gets an answer.
ByteMessage replyForValue(const EncodableValue& value) {
    try {
        return StandardMethodCodec::encodeSuccessEnvelope(value);
    } catch (...) {
        return replyForFailure(std::current_exception());
    }
}

/// What a registered handler owns: the user's handler and the calls it is still answering.
/// Replacing or removing the registration drops it, and with it those calls.
struct Registration {
    MethodChannel::Handler handler;
    // Declared after the handler and therefore destroyed before it: unfinished tasks may still use
    // what the handler captured.
    DetachedTasks running;

    void answer(ByteMessage message, BinaryReply reply) {
        MethodCall call;
        Task<EncodableValue> task;
        // Covers failures before a task exists, in decoding or in the handler call itself; later
        // ones reach the failure callback below.
        try {
            call = StandardMethodCodec::decodeMethodCall(message);
            task = handler(std::move(call));
        } catch (...) {
            reply(replyForFailure(std::current_exception()));
            return;
        }
        running.run(
            std::move(task), [reply](EncodableValue value) { reply(replyForValue(value)); },
            [reply](std::exception_ptr failure) { reply(replyForFailure(failure)); });
    }
};

}  // namespace

MethodChannel::MethodChannel(std::shared_ptr<BinaryMessenger> messenger, std::string name)
    : messenger_(std::move(messenger)), name_(std::move(name)) {}

Task<EncodableValue> MethodChannel::invokeMethod(std::string method,
                                                 EncodableValue argument) const {
    return invoke(messenger_, name_, MethodCall{std::move(method), std::move(argument)});
}

void MethodChannel::setMethodCallHandler(Handler handler) const {
    if (!handler) {
        messenger_->setMessageHandler(name_, nullptr);
        return;
    }
    // Shared, because the messenger's callback is what keeps the registration alive, not this
    // handle.
    auto registration = std::make_shared<Registration>();
    registration->handler = std::move(handler);
    messenger_->setMessageHandler(name_, [registration](ByteMessage message, BinaryReply reply) {
        // The handler may replace its own registration while it runs; this copy keeps the
        // registration alive until the call is through.
        const std::shared_ptr<Registration> self = registration;
        self->answer(std::move(message), std::move(reply));
    });
}

}  // namespace kinora
