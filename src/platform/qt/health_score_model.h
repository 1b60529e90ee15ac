#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "core/store/loadable.h"
#include "features/health_score/presentation/controllers/health_score_state.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The health score as its screen shows it: which view to show (following `Loadable::shown`), the
/// score, the flags shown now (each with its `label` and square `color`) and how many flags the
/// backend gave. Observing it keeps the controller alive; leaving the screen discards it.
class HealthScoreModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(int score READ score NOTIFY stateChanged)
    Q_PROPERTY(QVariantList bodyFlags READ bodyFlags NOTIFY stateChanged)
    Q_PROPERTY(int totalBodyFlags READ totalBodyFlags NOTIFY stateChanged)

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit HealthScoreModel(QObject* parent = nullptr) : ViewModel(parent) {}

    Status status() const { return status_; }
    QString errorText() const { return errorText_; }
    int score() const { return static_cast<int>(state_.score); }
    QVariantList bodyFlags() const { return bodyFlags_; }
    int totalBodyFlags() const { return static_cast<int>(state_.totalBodyFlags); }

    /// Shows all flags (`showAll`) or the short list.
    Q_INVOKABLE void setList(bool showAll);

signals:
    void statusChanged();
    void stateChanged();

protected:
    void start() override;

private:
    void onValue(const Loadable<HealthScoreState>& value);

    Status status_ = Loading;
    QString errorText_;
    HealthScoreState state_;
    QVariantList bodyFlags_;
};

}  // namespace kinora::qt
