#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace kinora {

/// The one error that backend calls report: a message text, shown as "Exception: " + message.
class BackendError : public std::runtime_error {
public:
    explicit BackendError(std::string message)
        : std::runtime_error("Exception: " + message), message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    /// "Exception: " followed by the message; the same text as what().
    std::string toText() const { return what(); }

    friend bool operator==(const BackendError& a, const BackendError& b) {
        return a.message_ == b.message_;
    }
    friend std::ostream& operator<<(std::ostream& os, const BackendError& error) {
        return os << error.what();
    }

private:
    std::string message_;
};

}  // namespace kinora
