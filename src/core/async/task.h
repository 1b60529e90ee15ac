#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace kinora {

template <class T = void>
class Task;

namespace detail {

/// What a finished coroutine hands on: to the coroutine that awaits it, or to its starter.
struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::function<void()> onDone;
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            TaskPromiseBase& promise = self.promise();
            if (promise.continuation) {
                return promise.continuation;
            }
            if (promise.onDone) {
                // The starter may drop the task (and with it this frame) from inside onDone,
                // so nothing of the frame is touched after the call.
                auto done = std::move(promise.onDone);
                done();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T take() {
        if (error) {
            std::rethrow_exception(error);
        }
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void take() const {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

}  // namespace detail

/// An asynchronous step that reads top to bottom: `auto list = co_await repo.getAssessments();`.
///
/// A task is lazy: it starts when it is awaited or handed to `start`. Errors travel as exceptions to
/// whoever awaits it. Destroying a task that has not finished destroys its whole chain of awaited
/// steps, and the outside operations they wait on are cancelled (see `FromCallback`).
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return handle_ && handle_.done(); }

    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle handle;
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
                handle.promise().continuation = awaiting;
                return handle;
            }
            T await_resume() { return handle.promise().take(); }
        };
        return Awaiter{handle_};
    }

    /// Starts the task as the root of a chain; `onDone` runs once it has finished.
    void startRoot(std::function<void()> onDone) {
        handle_.promise().onDone = std::move(onDone);
        handle_.resume();
    }
    /// The result of a finished root task (rethrows its error).
    T takeResult() { return handle_.promise().take(); }

private:
    void destroy() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>{std::coroutine_handle<TaskPromise<T>>::from_promise(*this)};
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>{std::coroutine_handle<TaskPromise<void>>::from_promise(*this)};
}
}  // namespace detail

/// Owns a started task. Dropping it (or `cancel`) abandons the work: the coroutine chain is
/// destroyed, pending outside operations are cancelled and no result is delivered.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&&) noexcept = default;

    void cancel() { owner_.reset(); }
    bool active() const { return owner_ != nullptr; }

    template <class T, class OnValue, class OnError>
    friend TaskHandle start(Task<T> task, OnValue onValue, OnError onError);

private:
    struct Owner {
        virtual ~Owner() = default;
    };
    template <class T>
    struct TypedOwner final : Owner {
        explicit TypedOwner(Task<T> t) : task(std::move(t)) {}
        Task<T> task;
    };

    std::shared_ptr<Owner> owner_;
};

/// Starts `task`; `onValue(value)` or `onError(std::exception_ptr)` runs when it finishes, unless
/// the returned handle was dropped before.
template <class T, class OnValue, class OnError>
TaskHandle start(Task<T> task, OnValue onValue, OnError onError) {
    TaskHandle handle;
    auto owner = std::make_shared<TaskHandle::TypedOwner<T>>(std::move(task));
    handle.owner_ = owner;
    std::weak_ptr<TaskHandle::TypedOwner<T>> weak = owner;
    owner->task.startRoot([weak, onValue = std::move(onValue), onError = std::move(onError)] {
        auto alive = weak.lock();
        if (!alive) {
            return;
        }
        std::exception_ptr error;
        if constexpr (std::is_void_v<T>) {
            try {
                alive->task.takeResult();
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                onError(error);
            } else {
                onValue();
            }
        } else {
            std::optional<T> value;
            try {
                value.emplace(alive->task.takeResult());
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                onError(error);
            } else {
                onValue(std::move(*value));
            }
        }
    });
    return handle;
}

namespace detail {
template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct CompletionState {
    std::coroutine_handle<> waiting;
    std::optional<StoredResult<T>> value;
    std::exception_ptr error;
    bool finished = false;
    bool starting = false;
};
}  // namespace detail

/// The other end of an outside operation that a task waits for: resolve or reject it once.
/// Calls after the first, or after the waiting task was dropped, are ignored.
template <class T>
class Completion {
public:
    explicit Completion(std::weak_ptr<detail::CompletionState<T>> state)
        : state_(std::move(state)) {}

    template <class... Value>
    void resolve(Value&&... value) const {
        finish([&](detail::CompletionState<T>& state) {
            if constexpr (std::is_void_v<T>) {
                static_assert(sizeof...(Value) == 0);
                state.value.emplace();
            } else {
                state.value.emplace(std::forward<Value>(value)...);
            }
        });
    }
    void reject(std::exception_ptr error) const {
        finish([&](detail::CompletionState<T>& state) { state.error = std::move(error); });
    }

private:
    template <class Fill>
    void finish(Fill fill) const {
        auto state = state_.lock();
        if (!state || state->finished) {
            return;
        }
        state->finished = true;
        fill(*state);
        if (!state->starting) {
            state->waiting.resume();
        }
    }

    std::weak_ptr<detail::CompletionState<T>> state_;
};

/// Awaits an operation that reports through a callback. `begin` receives a Completion and returns
/// a canceller (or an empty function); the canceller runs when the awaiting task is dropped first.
template <class T>
class FromCallback {
public:
    using Canceller = std::function<void()>;
    using Begin = std::function<Canceller(Completion<T>)>;

    explicit FromCallback(Begin begin) : begin_(std::move(begin)) {}
    FromCallback(FromCallback&&) noexcept = default;
    FromCallback(const FromCallback&) = delete;
    FromCallback& operator=(const FromCallback&) = delete;
    FromCallback& operator=(FromCallback&&) = delete;
    ~FromCallback() {
        if (state_ && !state_->finished && cancel_) {
            cancel_();
        }
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiting) {
        state_ = std::make_shared<detail::CompletionState<T>>();
        state_->waiting = waiting;
        state_->starting = true;
        cancel_ = begin_(Completion<T>{state_});
        state_->starting = false;
        return !state_->finished;
    }
    T await_resume() {
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

private:
    Begin begin_;
    Canceller cancel_;
    std::shared_ptr<detail::CompletionState<T>> state_;
};

/// A task that waits for one callback-style operation.
template <class T>
Task<T> awaitCallback(FromCallback<T> operation) {
    co_return co_await operation;
}

}  // namespace kinora
