/*
 * Copies the displayed parts of an Assessment from standard strings into Qt strings, as a value
 * that QML can read and that can be compared to detect a change.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <string>

#include "features/assessments/domain/assessment.h"

namespace kinora::qt {

/// What the preview shows of an assessment: its name, its video and its instructions.
struct AssessmentPreviewView {
    Q_GADGET
    QML_VALUE_TYPE(assessmentPreviewView)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString assessmentVideo MEMBER assessmentVideo)
    Q_PROPERTY(QStringList cues MEMBER cues)

public:
    QString label;
    QString assessmentVideo;
    QStringList cues;

    // Cues keep their order, and an assessment without cues gives an empty list.
    static AssessmentPreviewView of(const Assessment& assessment) {
        QStringList cues;
        for (const std::string& cue : assessment.cues) {
            cues.push_back(QString::fromStdString(cue));
        }
        return {QString::fromStdString(assessment.label), QString::fromStdString(assessment.assessmentVideo),
                std::move(cues)};
    }
    // Compares all three members, so a change in a single cue makes two views unequal.
    bool operator==(const AssessmentPreviewView&) const = default;
};

}  // namespace kinora::qt
