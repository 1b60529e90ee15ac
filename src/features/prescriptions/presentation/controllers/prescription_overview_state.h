#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "common/player/sealed_state.h"
#include "core/record/record.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {

/// What the prescription player shows: one of its cases, matched exhaustively by the screen.
struct PrescriptionOverviewState {
    /// The exercise being played, with its countdown, video and cues.
    struct prescribedExerciseInfo {
        PrescribedExercise prescribedExercise{};

        KINORA_RECORD(prescribedExerciseInfo, (prescribedExercise, "prescribedExercise"))
    };
    /// The five-second preview of the exercise about to start.
    struct prescribedExercisePreview {
        int seconds = 5;
        PrescribedExercise prescribedExercise{};

        KINORA_RECORD(prescribedExercisePreview, (seconds, "seconds"), (prescribedExercise, "prescribedExercise"))
    };
    /// Nothing to play: the player was opened without a selection, or the selected exercise is no
    /// longer prescribed. The view offers only the way back.
    struct unavailable {
        std::string reason{};

        KINORA_RECORD(unavailable, (reason, "reason"))
    };

    using Case = std::variant<prescribedExerciseInfo, prescribedExercisePreview, unavailable>;
    Case value;

    template <class C>
    const C* as() const {
        return std::get_if<C>(&value);
    }
    bool operator==(const PrescriptionOverviewState&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const PrescriptionOverviewState& state) {
        return os << sealedCaseText("PrescriptionOverviewState", state.value);
    }
};

}  // namespace kinora
