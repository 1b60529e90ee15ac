/*
 * Reports a tap at once, or holds it in a timer on the store's event loop until a second tap makes
 * it a double tap or the interval runs out.
 */
#include "common/qt/tap_sequence.h"

#include <chrono>

namespace kinora::qt {

// The timer's callback captures `this`, so it must not outlive the object.
TapSequence::~TapSequence() { cancelPending(); }

void TapSequence::setWaitsForDoubleTap(bool waits) {
    if (waits == waitsForDoubleTap_) {
        return;
    }
    waitsForDoubleTap_ = waits;
    emit waitsForDoubleTapChanged();
}

void TapSequence::setInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    emit intervalChanged();
}

void TapSequence::tap() {
    if (!waitsForDoubleTap_) {
        emit tapped();
        return;
    }
    if (hasPending_) {
        cancelPending();
        emit doubleTapped();
        return;
    }
    loop_ = &store().loop();
    hasPending_ = true;
    pending_ = loop_->schedule(std::chrono::milliseconds(interval_), [this] {
        // Cleared before the signal, so a handler that taps again starts a new wait.
        hasPending_ = false;
        emit tapped();
    });
}

void TapSequence::cancelPending() {
    if (hasPending_ && loop_ != nullptr) {
        loop_->cancel(pending_);
    }
    hasPending_ = false;
}

}  // namespace kinora::qt
