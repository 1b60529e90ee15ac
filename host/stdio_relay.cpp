/*
 * Carries one messenger channel over standard input and output as frames. A module message gets an
 * id and its reply callback is parked in waitingForHost_ until a host reply frame brings that id
 * back; a host message goes to the messenger, and its answer is written under the id the host
 * chose. When input ends, parked callbacks get empty replies, and finished(0) follows once
 * waitingForModule_ is down to zero. An error that ends the stream gives finished(1) instead.
 */
#include "host/stdio_relay.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace kinora::host {

StdioRelay::StdioRelay(std::shared_ptr<BinaryMessenger> hostEnd, std::string channel)
    : hostEnd_(std::move(hostEnd)),
      channel_(std::move(channel)),
      notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StdioRelay::readInput);
    hostEnd_->setMessageHandler(channel_, [this](ByteMessage message, BinaryReply reply) {
        const std::uint32_t id = nextId_++;
        if (inputEnded_) {
            reply({});  // the host is gone: nobody handles the message
            return;
        }
        waitingForHost_.emplace(id, std::move(reply));
        writeFrame({RelayFrameKind::moduleMessage, id, channel_, std::move(message)});
    });
}

void StdioRelay::reportCloseRequest() {
    writeFrame({RelayFrameKind::closeRequest, 0, channel_, {}});
}

void StdioRelay::readInput() {
    std::uint8_t chunk[65536];
    // One read per activation: a second could block the event loop on an empty pipe, while the
    // notifier fires again if bytes remain. A read error is handled like end of input.
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
        endOfInput();
        return;
    }
    reader_.append(std::span<const std::uint8_t>(chunk, static_cast<std::size_t>(count)));
    // A chunk may hold several frames or part of one, so whole frames are taken until next() has
    // none to give.
    while (!finished_) {
        try {
            std::optional<RelayFrame> frame = reader_.next();
            if (!frame) {
                return;
            }
            handleFrame(std::move(*frame));
        } catch (const RelayFrameError& error) {
            std::fprintf(stderr, "kinora-demo-host: %s\n", error.what());
            if (error.endsStream()) {
                notifier_.setEnabled(false);
                finished_ = true;
                emit finished(1);
                return;
            }
        }
    }
}

void StdioRelay::handleFrame(RelayFrame frame) {
    switch (frame.kind) {
        case RelayFrameKind::hostMessage: {
            // Counted before send: if the module replied from inside that call, counting
            // afterwards would take the unsigned counter below zero.
            ++waitingForModule_;
            // The reply goes back on the channel the message came on.
            hostEnd_->send(frame.channel, std::move(frame.message),
                           [this, id = frame.id, channel = frame.channel](ByteMessage reply) {
                               writeFrame({RelayFrameKind::moduleReply, id, channel, std::move(reply)});
                               --waitingForModule_;
                               finishWhenAnswered();
                           });
            return;
        }
        case RelayFrameKind::hostReply: {
            const auto waiting = waitingForHost_.find(frame.id);
            if (waiting == waitingForHost_.end()) {
                std::fprintf(stderr, "kinora-demo-host: reply %u answers no message\n", frame.id);
                return;
            }
            BinaryReply reply = std::move(waiting->second);
            // Erased before the callback runs, so the callback may change the map, and a second
            // reply with this id is reported as answering no message.
            waitingForHost_.erase(waiting);
            reply(std::move(frame.message));
            return;
        }
        default:
            std::fprintf(stderr, "kinora-demo-host: a host does not send frames of kind %u\n",
                         static_cast<unsigned>(frame.kind));
    }
}

void StdioRelay::endOfInput() {
    // A descriptor at end of file stays readable, so an enabled notifier would keep firing.
    notifier_.setEnabled(false);
    // Set before the parked callbacks run: a message the module sends from one of them is then
    // answered empty at once instead of joining the map.
    inputEnded_ = true;
    if (reader_.pendingBytes() > 0) {
        std::fprintf(stderr, "kinora-demo-host: input ended inside a frame (%zu bytes ignored)\n",
                     reader_.pendingBytes());
    }
    // Nobody is left to answer the module's messages.
    auto unanswered = std::move(waitingForHost_);
    waitingForHost_.clear();
    for (auto& [id, reply] : unanswered) {
        reply({});
    }
    finishWhenAnswered();
}

void StdioRelay::finishWhenAnswered() {
    if (inputEnded_ && waitingForModule_ == 0 && !finished_) {
        finished_ = true;
        emit finished(0);
    }
}

void StdioRelay::writeFrame(const RelayFrame& frame) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encodeRelayFrame(frame);
    } catch (const RelayFrameError& error) {
        std::fprintf(stderr, "kinora-demo-host: %s; sent without its message\n", error.what());
        // Kind, id and channel are kept, so the host can still match an answer to its request.
        bytes = encodeRelayFrame({frame.kind, frame.id, frame.channel, {}});
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // Output to a pipe is buffered, and the host would wait for a frame that had not left this
    // process.
    std::fflush(stdout);
}

}  // namespace kinora::host
