#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <utility>

#include "core/error/error_text.h"
#include "core/store/loadable.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Which of its three views a screen that loads shows; QML reads `LoadState.Loading`,
/// `LoadState.Data` and `LoadState.Error`.
class LoadState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LoadState only names the states of a loading view model")

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)
};

/// A view model that loads: its `loadState` and, in the error state, the `errorText`.
/// `LoadStateView` switches between the loading, data and error views by them.
class LoadingViewModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the view models that load")
    KINORA_READONLY_PROPERTY(kinora::qt::LoadState::Status, loadState, LoadState::Loading)
    KINORA_READONLY_PROPERTY(QString, errorText)

public:
    using ViewModel::ViewModel;

protected:
    /// Shows `value` as `Loadable::shown` says: the loading or error view, or the data view
    /// after `onData(value)` has taken the value to show (the previous one while refreshing).
    template <class T, class F>
    void show(const Loadable<T>& value, F&& onData) {
        switch (value.shown()) {
            case LoadableView::loading:
                setLoadState(LoadState::Loading);
                return;
            case LoadableView::error:
                setLoadState(LoadState::Error, QString::fromStdString(kinora::errorText(value.error())));
                return;
            case LoadableView::data:
                break;
        }
        if (const T* shown = value.valueOrNull()) {
            std::forward<F>(onData)(*shown);
        }
        setLoadState(LoadState::Data);
    }

    void setLoadState(LoadState::Status state, const QString& error = {}) {
        assign(errorText_, error, &LoadingViewModel::errorTextChanged);
        assign(loadState_, state, &LoadingViewModel::loadStateChanged);
    }
};

}  // namespace kinora::qt
