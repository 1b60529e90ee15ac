#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ports/binary_messenger.h"

namespace kinora::host {

/// Relays the host's end of the module's channel over standard input and output, so that a host
/// process in any language can drive the module. Frames are described in docs/HOST_CHANNEL.md.
class StdioRelay : public QObject {
    Q_OBJECT

public:
    enum class Kind : std::uint8_t {
        hostMessage = 0,   // stdin: a message for the module
        moduleReply = 1,   // stdout: the module's reply to it
        moduleMessage = 2, // stdout: a message of the module for the host
        hostReply = 3,     // stdin: the host's reply to it
    };

    StdioRelay(std::shared_ptr<BinaryMessenger> hostEnd, std::string channel);

signals:
    /// Standard input was closed.
    void inputClosed();

private:
    void readInput();
    void handleFrame(const std::vector<std::uint8_t>& payload);
    void writeFrame(Kind kind, std::uint32_t id, const std::vector<std::uint8_t>& message);

    std::shared_ptr<BinaryMessenger> hostEnd_;
    std::string channel_;
    QSocketNotifier notifier_;
    std::vector<std::uint8_t> buffer_;
    std::uint32_t nextId_ = 1;
    std::map<std::uint32_t, BinaryReply> waitingForHost_;
};

}  // namespace kinora::host
