#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "features/assessments/domain/assessment.h"
#include "features/assessments/presentation/controllers/assessment_confirm_state.h"
#include "platform/qt/record_list_model.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The answer of one assessment as an answer input sees it: the confirm controller keyed by the
/// assessment (`assessment`, a RecordHandle<Assessment>), its possible answers and the answer
/// currently chosen.
///
/// - `label`: the assessment's name, which names its video for a screen reader.
/// - `values`: the assessment's available answers as a list model (rows keyed by their place);
///   `images` their pictures, "" for an answer without one.
/// - `currentIndex`: the index of the answer that equals the chosen one, -1 when nothing is
///   chosen (or the chosen answer is not among them, as with the sliders' answers).
/// - `answersCleared`: the answers were just cleared or the first side of a bilateral assessment
///   was just confirmed; the sliders return to their start then.
class AssessmentAnswerModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(QVariant, assessment, setAssessment)
    Q_PROPERTY(kinora::qt::RecordListModelBase* values READ values CONSTANT)
    KINORA_READONLY_PROPERTY(QStringList, images)
    KINORA_READONLY_PROPERTY(QString, label)
    KINORA_READONLY_PROPERTY(QString, videoUrl)
    KINORA_READONLY_PROPERTY(int, currentIndex, -1)
    KINORA_READONLY_PROPERTY(bool, hasAnswer, false)

public:
    explicit AssessmentAnswerModel(QObject* parent = nullptr);

    RecordListModelBase* values() { return &values_; }

    /// Chooses the available answer at `index` (the entry itself).
    Q_INVOKABLE void choose(int index);
    /// Clears the chosen answer.
    Q_INVOKABLE void clear();
    /// Chooses an answer made for the occasion (the sliders'): a blank answer holding `value`.
    Q_INVOKABLE void chooseBlank(const QString& value);

signals:
    void answersCleared();

protected:
    void start() override;

private:
    void showAssessment();
    void onState(const AssessmentConfirmState& state);
    void setAnswer(std::optional<AvailableAssessmentValue> value);

    std::optional<Assessment> record_;
    RecordListModel<AvailableAssessmentValue> values_;
    bool seenState_ = false;
};

}  // namespace kinora::qt
