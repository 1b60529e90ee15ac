#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/store/loadable.h"
#include "features/workout/domain/workout_question.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The session builder as its screen shows it: which view (loading, error or the questions,
/// following `Loadable::shown`, so a reload keeps the questions shown), the four questions with
/// whether each tile opens (`enabled`), and whether "BUILD SESSION" is enabled.
class BuildrSessionInputModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QVariantList questions READ questions NOTIFY questionsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit BuildrSessionInputModel(QObject* parent = nullptr) : ViewModel(parent) {}

    Status status() const { return status_; }
    QVariantList questions() const { return questionsQml_; }
    bool valid() const { return valid_; }

    /// Chooses or un-chooses answer `answerIndex` of question `questionIndex` (list places).
    Q_INVOKABLE void toggleAnswer(int questionIndex, int answerIndex);
    /// "BUILD SESSION": forgets a ready-made workout chosen before and opens the loading screen.
    Q_INVOKABLE void buildSession();

signals:
    void statusChanged();
    void questionsChanged();
    void validChanged();

protected:
    void start() override;

private:
    void onQuestions(const Loadable<std::vector<WorkoutQuestion>>& questions);
    void showQuestions(const std::vector<WorkoutQuestion>& questions);

    Status status_ = Loading;
    std::vector<WorkoutQuestion> questions_;
    QVariantList questionsQml_;
    bool valid_ = false;
};

}  // namespace kinora::qt
