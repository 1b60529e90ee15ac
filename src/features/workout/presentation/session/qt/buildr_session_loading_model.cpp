#include "features/workout/presentation/session/qt/buildr_session_loading_model.h"

#include <QMetaObject>

#include <string>

#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"

namespace kinora::qt {

const char* const BuildrSessionLoadingModel::kFailureText = BuildrSessionLoadingController::kFailureText;

void BuildrSessionLoadingModel::start() {
    observe(buildrSessionLoadingControllerProvider, [this](const Loadable<Workout>& workout) {
        show(workout, [](const Workout&) {});
        // A held workout (also one kept through a reload or an error) is the overview's to show.
        if (workout.valueOrNull() != nullptr) {
            replaceByOverview();
        }
    });
}

void BuildrSessionLoadingModel::replaceByOverview() {
    if (replaced_) {
        return;
    }
    replaced_ = true;
    // After the store has told every listener: the overview observes the workout before this
    // screen (and its observation) goes.
    QMetaObject::invokeMethod(
        this, [this] { store().read(routerProvider)->pushReplacement(std::string(routes::buildrSessionOverview.path)); },
        Qt::QueuedConnection);
}

}  // namespace kinora::qt
