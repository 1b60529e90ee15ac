#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/channel/relay_frame.h"
#include "core/channel/binary_messenger.h"

namespace kinora::host {

/// Relays the host's end of the module's channel over standard input and output, so that a host
/// process in any language can drive the module. Frames are described in docs/HOST_CHANNEL.md.
///
/// When standard input ends, the messages already received are still answered: the relay
/// finishes (code 0) once every reply is written. A frame above the size limit ends it at once
/// (code 1) with a message on standard error.
class StdioRelay : public QObject {
    Q_OBJECT

public:
    StdioRelay(std::shared_ptr<BinaryMessenger> hostEnd, std::string channel);

    /// Tells the host that the module asks to close the view that shows it.
    void reportCloseRequest();

signals:
    /// The relay has done its work; the process should end with `exitCode`.
    void finished(int exitCode);

private:
    void readInput();
    void handleFrame(RelayFrame frame);
    void endOfInput();
    void finishWhenAnswered();
    void writeFrame(const RelayFrame& frame);

    std::shared_ptr<BinaryMessenger> hostEnd_;
    std::string channel_;
    QSocketNotifier notifier_;
    RelayFrameReader reader_;
    std::uint32_t nextId_ = 1;
    std::map<std::uint32_t, BinaryReply> waitingForHost_;
    std::size_t waitingForModule_ = 0;
    bool inputEnded_ = false;
    bool finished_ = false;
};

}  // namespace kinora::host
