#pragma once

// Runs a task on the virtual loop until nothing is left to do and tells how it ended.

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/async/task.h"
#include "core/async/virtual_event_loop.h"
#include "core/error/backend_error.h"

namespace kinora::fakes {

template <class T>
struct TaskOutcome {
    std::optional<T> value{};
    /// The message of the BackendError that ended the task.
    std::optional<std::string> backendError{};
    /// The text of any other error (which the repositories must never let through).
    std::optional<std::string> otherError{};
    bool finished() const { return value || backendError || otherError; }
};

template <class T>
TaskOutcome<T> runToEnd(VirtualEventLoop& loop, Task<T> task) {
    TaskOutcome<T> outcome;
    auto handle = start(
        std::move(task), [&](T value) { outcome.value.emplace(std::move(value)); },
        [&](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const BackendError& backend) {
                outcome.backendError = backend.message();
            } catch (const std::exception& other) {
                outcome.otherError = other.what();
            }
        });
    loop.runPending();
    return outcome;
}

}  // namespace kinora::fakes
