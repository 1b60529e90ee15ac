#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "features/assessments/domain/assessment.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The answer of one assessment as an answer input sees it: the confirm controller keyed by the
/// assessment (`assessment`, a RecordHandle<Assessment>), its possible answers and the answer
/// currently chosen.
///
/// - `values`: the assessment's available answers (maps of their fields), in order; `images`
///   their pictures, "" for an answer without one.
/// - `currentIndex`: the index of the answer that equals the chosen one, -1 when nothing is
///   chosen (or the chosen answer is not among them, as with the sliders' answers).
/// - `answersCleared`: the answers were just cleared or the first side of a bilateral assessment
///   was just confirmed; the sliders return to their start then.
class AssessmentAnswerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant assessment READ assessment WRITE setAssessment NOTIFY assessmentChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY assessmentChanged)
    Q_PROPERTY(QStringList images READ images NOTIFY assessmentChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY assessmentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY currentChanged)

public:
    explicit AssessmentAnswerModel(QObject* parent = nullptr) : ViewModel(parent) {}

    QVariant assessment() const { return handle_; }
    void setAssessment(const QVariant& handle);
    QVariantList values() const { return values_; }
    QStringList images() const { return images_; }
    QString videoUrl() const;
    int currentIndex() const { return currentIndex_; }
    bool hasAnswer() const { return hasAnswer_; }

    /// Chooses the available answer at `index` (the entry itself).
    Q_INVOKABLE void choose(int index);
    /// Clears the chosen answer.
    Q_INVOKABLE void clear();
    /// Chooses an answer made for the occasion (the sliders'): a blank answer holding `value`.
    Q_INVOKABLE void chooseBlank(const QString& value);

signals:
    void assessmentChanged();
    void currentChanged();
    void answersCleared();

protected:
    void start() override { observeController(); }

private:
    void observeController();
    void setAnswer(std::optional<AvailableAssessmentValue> value);

    QVariant handle_;
    std::optional<Assessment> assessment_;
    QVariantList values_;
    QStringList images_;
    int currentIndex_ = -1;
    bool hasAnswer_ = false;
    bool seenState_ = false;
    Observation controller_;
};

}  // namespace kinora::qt
