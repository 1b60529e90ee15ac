#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/store/providers.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {

/// The user's prescribed exercises by body segment, in the backend's order, without the segments
/// that have none. Loads again when the user changes. The prescription player takes its playlist
/// from here.
class PrescriptionCategoriesController : public AsyncNotifier<std::vector<BodySegmentExercise>> {
public:
    Task<std::vector<BodySegmentExercise>> build() override;
};

inline const AsyncNotifierProvider<PrescriptionCategoriesController>
    prescriptionCategoriesControllerProvider{Lifetime::autoDispose, "prescriptionCategoriesController"};

/// The exercise that the prescription player starts with: {segment id, exercise id}, both absent
/// until the user taps a tile.
class SelectedPrescribedExerciseIndex
    : public Notifier<std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>> {
public:
    Value build() override { return {}; }
    void select(std::int64_t bodySegmentId, std::int64_t exerciseId) { setState({bodySegmentId, exerciseId}); }
};

inline const NotifierProvider<SelectedPrescribedExerciseIndex> selectedPrescribedExerciseIndexProvider{
    Lifetime::keepAlive, "selectedPrescribedExerciseIndex"};

/// Whether the list's bottom bar casts its shadow: with three segments or more.
inline bool prescriptionsBarCastsShadow(const std::vector<BodySegmentExercise>& segments) {
    return segments.size() >= 3;
}

/// A tap on an exercise tile: selects the exercise of that segment, opens the player above the
/// list and counts one more viewed exercise (every tap counts, also on the same tile again).
void openPrescribedExercise(Store& store, std::int64_t bodySegmentId, std::int64_t exerciseId);

}  // namespace kinora
