#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "core/async/task.h"

namespace kinora {

/// Tasks that run to their end while nobody awaits them (a reply to send, a message whose answer
/// does not matter), owned by one object: destroying it, or `clear`, cancels those still running.
class DetachedTasks {
public:
    DetachedTasks() = default;
    DetachedTasks(const DetachedTasks&) = delete;
    DetachedTasks& operator=(const DetachedTasks&) = delete;
    ~DetachedTasks() { clear(); }

    /// Starts `task`; `onValue(value)` or `onError(std::exception_ptr)` runs when it finishes,
    /// unless it was cancelled before.
    template <class T, class OnValue, class OnError>
    void run(Task<T> task, OnValue onValue, OnError onError) {
        const std::uint64_t id = nextId_++;
        // The task may finish before `start` returns; then there is nothing to keep.
        auto finished = std::make_shared<bool>(false);
        auto forget = [this, id, finished] {
            *finished = true;
            running_.erase(id);
        };
        TaskHandle handle = start(
            std::move(task),
            [forget, onValue = std::move(onValue)](auto&&... value) {
                forget();
                onValue(std::forward<decltype(value)>(value)...);
            },
            [forget, onError = std::move(onError)](std::exception_ptr error) {
                forget();
                onError(error);
            });
        if (!*finished) {
            running_.emplace(id, std::move(handle));
        }
    }

    /// Starts `task` and drops its outcome, value or error.
    void run(Task<void> task) {
        run(std::move(task), [] {}, [](std::exception_ptr) {});
    }

    /// Cancels every task still running.
    void clear() {
        // A cancelled task may finish others on its way out; they find an empty table.
        auto running = std::move(running_);
        running_.clear();
        running.clear();
    }

    std::size_t size() const { return running_.size(); }

private:
    std::map<std::uint64_t, TaskHandle> running_;
    std::uint64_t nextId_ = 0;
};

}  // namespace kinora
