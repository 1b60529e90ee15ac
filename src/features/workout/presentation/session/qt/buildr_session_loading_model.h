#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/load_state.h"
#include "platform/qt/module_text.h"

namespace kinora::qt {

/// The loading screen's side of generating a workout: loading until the backend answers (at
/// least two seconds), the one failure text on error, and as soon as a workout is held, the
/// overview takes the loading screen's place in the route stack.
class BuildrSessionLoadingModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_CONSTANT_PROPERTY(QString, failureText, translated("BuildrSessionLoading", kFailureText))

public:
    using LoadingViewModel::LoadingViewModel;

protected:
    void start() override;

private:
    static const char* const kFailureText;
    void replaceByOverview();

    bool replaced_ = false;
};

}  // namespace kinora::qt
