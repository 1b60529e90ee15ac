// Plays one exercise of the workout player in real time on the Qt event loop, without video, and
// reports how far each tick of the shown countdown landed from its whole second after the
// exercise's start (median, worst) and the process's CPU share while it counted.
//
//     kinora_player_tick_bench [seconds]      (default 120)

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/timer/timer_controller.h"
#include "core/store/store.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_controller.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/media/qt_audio_player.h"
#include "platform/qt/qt_audio_session.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_file_cache.h"

namespace {

using namespace kinora;
using namespace std::chrono;

/// A loading controller that holds a workout of one exercise of `seconds` at once.
class OneExercise final : public BuildrSessionLoadingController {
public:
    explicit OneExercise(int seconds) : seconds_(seconds) {}
    // Awaits nothing, so the workout is ready as soon as the task runs. Its single exercise lasts
    // seconds_, the same number main uses to pick the countdown and to check the tick count.
    Task<Workout> build() override {
        Workout workout{.id = 1};
        WorkoutExercise exercise{.duration = seconds_};
        exercise.exerciseData.name = "Plank";
        workout.workoutTemplateBody.workoutBlocks = {
            WorkoutBlock{.workoutExercises = {exercise}, .blockName = "Main", .numberOfRepetitions = 1}};
        co_return workout;
    }

private:
    int seconds_;
};

// User plus system time of the whole process, Qt's helper threads included. main uses the
// difference of two calls, which leaves the start-up cost out.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    qt::selectMediaBackend();
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;

    // The cache folder and the loop are declared before the store, so they are destroyed after it.
    QTemporaryDir cacheDir;
    QtEventLoop loop;
    // Only the workout's source is replaced by a fixed one; the audio players and the audio
    // session are the Qt ones.
    Store store(loop, {buildrSessionLoadingControllerProvider.overrideWith(
                           [seconds] { return std::make_unique<OneExercise>(seconds); }),
                       audioPlayerFactoryProvider.overrideWithValue(std::make_shared<qt::QtAudioPlayers>(
                           std::make_shared<qt::QtFileCache>(cacheDir.path()))),
                       audioSessionProvider.overrideWithValue(std::make_shared<qt::QtAudioSession>())});
    auto overview = store.listen(buildrSessionLoadingControllerProvider, [](const auto*, const auto&) {});

    // This and the next locals are captured by reference in the listener below, so they must be
    // declared before it and outlive it.
    std::vector<double> offsetsMs;
    Subscription countdown;
    TimePoint exerciseStart{};
    double cpuAtStart = 0;
    TimePoint wallAtStart{};
    auto screen = store.listen(workoutSessionControllerProvider, [&](const auto*, const WorkoutSessionState& state) {
        // The active() check makes this run once: without it, each further state change during the
        // exercise would reset the start time and subscribe again.
        if (state.as<WorkoutSessionState::showExercise>() != nullptr && !countdown.active()) {
            // The exercise view appears: it shows the countdown of the exercise's length.
            exerciseStart = loop.now();
            cpuAtStart = cpuSeconds();
            wallAtStart = exerciseStart;
            countdown = store.listen(timerControllerProvider(seconds), [&](const TimerModel*, const TimerModel& model) {
                if (model.timerState != TimerState::started) {
                    return;
                }
                const double elapsed = duration<double, std::milli>(loop.now() - exerciseStart).count();
                // Signed distance to the nearest whole second: a tick at 3004 ms gives +4, one at
                // 2998 ms gives -2. A tick over half a second late counts against the next second,
                // so 3600 ms gives -400.
                offsetsMs.push_back(elapsed - 1000.0 * std::round(elapsed / 1000.0));
            });
        } else if (state.as<WorkoutSessionState::sessionComplete>() != nullptr) {
            QCoreApplication::quit();
        }
    });
    app.exec();

    const double cpu = cpuSeconds() - cpuAtStart;
    const double wall = duration<double>(loop.now() - wallAtStart).count();
    std::vector<double> magnitudes;
    for (const double offset : offsetsMs) {
        // Without the sign, early and late ticks can't cancel out, and the largest value is the
        // worst in either direction.
        magnitudes.push_back(std::abs(offset));
    }
    std::sort(magnitudes.begin(), magnitudes.end());
    // For an even count this takes the upper of the two middle values: with 120 ticks, index 60,
    // the 61st smallest.
    const double median = magnitudes.empty() ? 0 : magnitudes[magnitudes.size() / 2];
    const double worst = magnitudes.empty() ? 0 : magnitudes.back();
    std::printf("ticks: %zu over %.1f s\n", offsetsMs.size(), wall);
    std::printf("offset from the whole second: median %.2f ms, worst %.2f ms\n", median, worst);
    std::printf("process CPU while counting: %.3f s of %.1f s = %.3f %% of one core\n", cpu, wall, 100.0 * cpu / wall);
    // Success means exactly one recorded tick per second of the exercise, 120 by default. The
    // offsets themselves are only printed and don't affect the exit code.
    return offsetsMs.size() == static_cast<std::size_t>(seconds) ? 0 : 1;
}
