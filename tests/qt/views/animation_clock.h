#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace kinora::testing {

/// Drives Qt Quick's animations in virtual time while it exists: they move only when the test
/// advances the clock, so a 500 ms animation is checked half-way and at its end without waiting.
class AnimationClock final : public QAnimationDriver {
public:
    AnimationClock() { install(); }
    ~AnimationClock() override { uninstall(); }
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    qint64 elapsed() const override { return now_; }

    /// Moves the animations on by `duration`, one 16 ms frame at a time.
    void advance(std::chrono::milliseconds duration) {
        for (qint64 left = duration.count(); left > 0; left -= kFrame) {
            now_ += left < kFrame ? left : kFrame;
            QAnimationDriver::advance();
        }
    }

private:
    // The driver's own one-frame step stays reachable for Qt but not for tests, which move time.
    using QAnimationDriver::advance;
    static constexpr qint64 kFrame = 16;
    qint64 now_ = 0;
};

}  // namespace kinora::testing
