#include "host/stdio_relay.h"

#include <unistd.h>

#include <cstdio>

namespace kinora::host {

namespace {

constexpr std::size_t kMaxFrame = 16u << 20;

std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

}  // namespace

StdioRelay::StdioRelay(std::shared_ptr<BinaryMessenger> hostEnd, std::string channel)
    : hostEnd_(std::move(hostEnd)),
      channel_(std::move(channel)),
      notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &StdioRelay::readInput);
    hostEnd_->setMessageHandler(channel_, [this](ByteMessage message, BinaryReply reply) {
        const std::uint32_t id = nextId_++;
        waitingForHost_.emplace(id, std::move(reply));
        writeFrame(Kind::moduleMessage, id, message);
    });
}

void StdioRelay::readInput() {
    std::uint8_t chunk[65536];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
        notifier_.setEnabled(false);
        emit inputClosed();
        return;
    }
    buffer_.insert(buffer_.end(), chunk, chunk + count);
    while (buffer_.size() >= 4) {
        const std::uint32_t length = readU32(buffer_.data());
        if (length > kMaxFrame) {
            std::fprintf(stderr, "kinora-demo-host: frame of %u bytes refused\n", length);
            notifier_.setEnabled(false);
            emit inputClosed();
            return;
        }
        if (buffer_.size() < 4 + length) {
            break;
        }
        const std::vector<std::uint8_t> payload(buffer_.begin() + 4, buffer_.begin() + 4 + length);
        buffer_.erase(buffer_.begin(), buffer_.begin() + 4 + length);
        handleFrame(payload);
    }
}

void StdioRelay::handleFrame(const std::vector<std::uint8_t>& payload) {
    // kind (1 byte), id (u32), channel length (u16), channel, message
    if (payload.size() < 7) {
        std::fprintf(stderr, "kinora-demo-host: short frame ignored\n");
        return;
    }
    const auto kind = static_cast<Kind>(payload[0]);
    const std::uint32_t id = readU32(payload.data() + 1);
    const std::size_t channelLength = payload[5] | static_cast<std::size_t>(payload[6]) << 8;
    if (payload.size() < 7 + channelLength) {
        std::fprintf(stderr, "kinora-demo-host: frame with a cut channel name ignored\n");
        return;
    }
    const std::string channel(payload.begin() + 7, payload.begin() + 7 + static_cast<long>(channelLength));
    ByteMessage message(payload.begin() + 7 + static_cast<long>(channelLength), payload.end());
    if (kind == Kind::hostMessage) {
        hostEnd_->send(channel, std::move(message), [this, id](ByteMessage reply) {
            writeFrame(Kind::moduleReply, id, reply);
        });
    } else if (kind == Kind::hostReply) {
        const auto waiting = waitingForHost_.find(id);
        if (waiting != waitingForHost_.end()) {
            BinaryReply reply = std::move(waiting->second);
            waitingForHost_.erase(waiting);
            reply(std::move(message));
        }
    } else {
        std::fprintf(stderr, "kinora-demo-host: frame of unknown kind %u ignored\n", payload[0]);
    }
}

void StdioRelay::writeFrame(Kind kind, std::uint32_t id, const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> payload;
    payload.push_back(static_cast<std::uint8_t>(kind));
    appendU32(payload, id);
    payload.push_back(static_cast<std::uint8_t>(channel_.size() & 0xFF));
    payload.push_back(static_cast<std::uint8_t>(channel_.size() >> 8));
    payload.insert(payload.end(), channel_.begin(), channel_.end());
    payload.insert(payload.end(), message.begin(), message.end());
    std::vector<std::uint8_t> frame;
    appendU32(frame, static_cast<std::uint32_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    std::fwrite(frame.data(), 1, frame.size(), stdout);
    std::fflush(stdout);
}

}  // namespace kinora::host
