/*
 * Runs one-second countdowns on the event loop. Ticker::tick makes a State that the returned
 * subscription owns, while loop callbacks hold it only weakly, so dropping the subscription ends
 * the countdown. Each firing books the next one before calling the handler, which may therefore
 * pause or cancel the sequence from inside.
 */
#include "utils/ticker.h"

#include <chrono>

namespace kinora {

namespace {
constexpr Duration kSecond = std::chrono::seconds(1);
}

struct TickSubscription::State : std::enable_shared_from_this<State> {
    EventLoop* loop = nullptr;
    std::function<void(int)> onTick;
    std::function<void()> onDone;
    int remaining = 0;  // ticks still to come
    TimePoint nextDue{};
    Duration leftWhenPaused{};
    EventLoop::TimerId timer = 0;
    bool scheduled = false;
    bool paused = false;
    bool finished = false;

    void schedule() {
        scheduled = true;
        timer = loop->schedule(nextDue - loop->now(), [weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                self->fire();
            }
        });
    }

    void unschedule() {
        if (scheduled) {
            loop->cancel(timer);
            scheduled = false;
        }
    }

    void fire() {
        // This timer has just run, so unschedule must not cancel its spent id.
        scheduled = false;
        --remaining;
        const int value = remaining;
        if (value > 0) {
            // Counting from the previous due time keeps delays from adding up: a tick due at 1.00
            // s that fires at 1.03 s is still followed by one due at 2.00 s.
            nextDue += kSecond;
            schedule();
        } else {
            finished = true;
        }
        if (onTick) {
            onTick(value);
        }
        // The tick handler may have cancelled the sequence.
        if (value == 0 && onDone && finished && !cancelled) {
            onDone();
        }
    }

    bool cancelled = false;
};

TickSubscription& TickSubscription::operator=(TickSubscription&& other) noexcept {
    // The old sequence must be cancelled explicitly, as replacing the pointer alone would leave
    // its timer booked in the loop.
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void TickSubscription::pause() {
    if (!isActive() || state_->paused) {
        return;
    }
    state_->paused = true;
    // With the next tick due at 3.0 s, a pause at 2.4 s keeps 0.6 s; resuming at 10.0 s makes it
    // due at 10.6 s.
    state_->leftWhenPaused = state_->nextDue - state_->loop->now();
    state_->unschedule();
}

void TickSubscription::resume() {
    if (!isActive() || !state_->paused) {
        return;
    }
    state_->paused = false;
    state_->nextDue = state_->loop->now() + state_->leftWhenPaused;
    state_->schedule();
}

void TickSubscription::cancel() {
    if (!state_) {
        return;
    }
    // The flag is set before the pointer is released because fire may be running and still hold
    // the State; it checks the flag before calling onDone.
    state_->cancelled = true;
    state_->unschedule();
    state_.reset();
}

bool TickSubscription::isActive() const {
    return state_ && !state_->cancelled && !state_->finished;
}

bool TickSubscription::isPaused() const { return isActive() && state_->paused; }

TickSubscription Ticker::tick(int count, std::function<void(int)> onTick,
                              std::function<void()> onDone) const {
    auto state = std::make_shared<TickSubscription::State>();
    state->loop = loop_;
    state->onTick = std::move(onTick);
    state->onDone = std::move(onDone);
    state->remaining = count;
    if (count <= 0) {
        state->finished = true;
        state->scheduled = true;
        // Posting instead of calling onDone here lets the caller receive its subscription first,
        // and cancel can still withdraw the event.
        state->timer = loop_->post([weak = std::weak_ptr<TickSubscription::State>(state)] {
            auto self = weak.lock();
            if (self && !self->cancelled && self->onDone) {
                self->onDone();
            }
        });
        return TickSubscription(state);
    }
    state->nextDue = loop_->now() + kSecond;
    state->schedule();
    return TickSubscription(state);
}

}  // namespace kinora
