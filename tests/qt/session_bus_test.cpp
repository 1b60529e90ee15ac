/*
 * Checks two questions about session bus addresses: would using one launch a bus, and does a bus
 * accept a connection and then stay quiet past a time limit. The first is answered from a plain
 * table of inputs. The second connects to real unix sockets made by FakeBus, whose optional thread
 * serves a single connection, so the table may name the live bus in one row only.
 */
#include "platform/qt/session_bus.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kinora::qt {
namespace {

TEST(SessionBus, OnlyAnAutolaunchAddressOrNoBusAtAllWouldLaunchOne) {
    struct Case {
        std::optional<std::string_view> address;
        bool runtimeSocket;
        bool launches;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false, true},
        {std::nullopt, true, false},
        {"autolaunch:", true, true},
        {"unix:path=/run/user/1000/bus;autolaunch:", false, true},
        {"unix:path=/run/user/1000/bus", false, false},
        {kNoSessionBusAddress, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sessionBusWouldLaunch(c.address, c.runtimeSocket), c.launches)
            << c.address.value_or("<none>") << ", runtime socket " << c.runtimeSocket;
    }
}

// A bus on a unix socket in a folder of its own: it accepts one connection, then either says
// nothing or answers a well-formed first handshake line as a bus does (anything else is dropped).
class FakeBus {
public:
    explicit FakeBus(bool answers) {
        path_ = folder_.filePath(QStringLiteral("bus")).toStdString();
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The silent bus has no thread that accepts: the kernel completes the connect from this
        // backlog, and the client then waits for an answer that does not come. Three rows name
        // that bus, which a backlog of 4 can hold.
        EXPECT_EQ(::listen(listener_, 4), 0);
        if (answers) {
            server_ = std::thread([this] { answerOne(); });
        }
    }
    // The shutdown wakes a thread still blocked in accept, which then fails and returns; without
    // it the join would hang when no client came. The descriptor is closed after the join, so the
    // thread cannot use a number that is already closed or reused.
    ~FakeBus() {
        ::shutdown(listener_, SHUT_RDWR);
        if (server_.joinable()) {
            server_.join();
        }
        ::close(listener_);
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;

    std::string address() const { return "unix:path=" + path_; }

private:
    void answerOne() {
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) {
            return;
        }
        std::string received;
        char buffer[256];
        // The line may arrive in pieces, so bytes are gathered until its end; a closed or failed
        // connection ends the wait too.
        while (received.find("\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            received.append(buffer, static_cast<std::size_t>(n));
        }
        // The explicit length keeps the leading zero byte, where a plain C string would end: 1
        // zero + 14 characters = 15.
        const std::string hello("\0AUTH EXTERNAL ", 15);
        if (received.compare(0, hello.size(), hello) == 0) {
            const std::string ok = "OK 0123456789abcdef0123456789abcdef\r\n";
            ::send(fd, ok.data(), ok.size(), MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    QTemporaryDir folder_;
    std::string path_;
    int listener_ = -1;
    std::thread server_;
};

TEST(SessionBus, OnlyABusThatAcceptsAndThenSaysNothingIsSilent) {
    using namespace std::chrono_literals;
    constexpr auto kLimit = 300ms;
    FakeBus silent(false);
    FakeBus live(true);
    QTemporaryDir empty;
    const std::string missing = "unix:path=" + empty.filePath(QStringLiteral("none")).toStdString();
    struct Case {
        std::string address;
        bool silent;
    };
    const std::vector<Case> cases = {
        {silent.address(), true},
        {live.address(), false},
        {missing, false},
        // Tried in order: a missing socket is passed over, the first that connects decides.
        {missing + ";" + silent.address(), true},
        {"tcp:host=127.0.0.1,port=9;" + silent.address(), false},
        {kNoSessionBusAddress, false},
        {"unix:abstract=kinora-no-such-bus-" + std::to_string(::getpid()), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sessionBusIsSilent(c.address, kLimit), c.silent) << c.address;
    }
}

}  // namespace
}  // namespace kinora::qt
