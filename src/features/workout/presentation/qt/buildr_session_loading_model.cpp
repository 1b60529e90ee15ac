/*
 * Waits for the generated workout on behalf of the loading screen, then swaps that screen for the
 * overview. Until a workout is held, only the failure flag follows the controller.
 */
#include "features/workout/presentation/qt/buildr_session_loading_model.h"

#include <QMetaObject>
#include <QPointer>

#include <string>

#include "features/workout/presentation/controllers/buildr_session_loading_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"

namespace kinora::qt {

QString BuildrSessionLoadingModel::failureText() const {
    return QString::fromLatin1(BuildrSessionLoadingController::kFailureText);
}

void BuildrSessionLoadingModel::start() {
    observe(buildrSessionLoadingControllerProvider, [this](const Loadable<Workout>& workout) { onWorkout(workout); });
}

void BuildrSessionLoadingModel::onWorkout(const Loadable<Workout>& workout) {
    if (workout.valueOrNull() != nullptr && !replaced_) {
        // Set when the call is queued, not when it runs, so a second workout arriving in between
        // cannot replace the route twice. With this model as the context object, Qt drops the
        // queued call if the model is destroyed first.
        replaced_ = true;
        // After the store has told every listener: the overview observes the workout before this
        // screen (and its observation) goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                store().read(routerProvider)->pushReplacement(std::string(routes::buildrSessionOverview.path));
            },
            Qt::QueuedConnection);
        return;
    }
    const bool failed = workout.shown() == LoadableView::error;
    if (failed != failed_) {
        failed_ = failed;
        emit failedChanged();
    }
}

}  // namespace kinora::qt
