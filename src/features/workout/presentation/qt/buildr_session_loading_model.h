#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/store/loadable.h"
#include "features/workout/domain/workout.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The loading screen's side of generating a workout: loading until the backend answers (at
/// least two seconds), the one failure text on error, and as soon as a workout is held, the
/// overview takes the loading screen's place in the route stack.
class BuildrSessionLoadingModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)

public:
    explicit BuildrSessionLoadingModel(QObject* parent = nullptr) : ViewModel(parent) {}

    bool failed() const { return failed_; }
    QString failureText() const;

signals:
    void failedChanged();

protected:
    void start() override;

private:
    void onWorkout(const Loadable<Workout>& workout);

    bool failed_ = false;
    bool replaced_ = false;
};

}  // namespace kinora::qt
