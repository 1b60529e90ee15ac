/*
 * Flattens the loaded segments into one list and finds a tapped exercise in it. The first function
 * stamps the segment's id on each copy, and the second relies on it to tell apart an exercise
 * prescribed under two segments.
 */
#include "features/prescriptions/presentation/controllers/prescription_playlist.h"

#include <algorithm>

#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"

namespace kinora {

std::vector<PrescribedExercise> prescriptionPlaylist(Store& store) {
    std::vector<PrescribedExercise> playlist;
    // Checked before the read, which could otherwise create the provider and start its load.
    if (!store.exists(prescriptionCategoriesControllerProvider)) {
        return playlist;
    }
    const auto segments = store.read(prescriptionCategoriesControllerProvider);
    if (const auto* list = segments.valueOrNull()) {
        for (const BodySegmentExercise& segment : *list) {
            for (const PrescribedExercise& exercise : segment.prescribedExecises) {
                playlist.push_back(copyWith(
                    exercise, [&](PrescribedExercise& entry) { entry.bodySegmentId = segment.bodySegmentId; }));
            }
        }
    }
    return playlist;
}

std::optional<std::size_t> playlistIndexOf(
    const std::vector<PrescribedExercise>& playlist,
    const std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>& selection) {
    if (!selection.first || !selection.second) {
        return std::nullopt;
    }
    // Both ids must match: with exercises 7 and 9 under segment 4 and 7 under segment 5, {5, 7}
    // gives index 2. Of duplicates, the first wins.
    const auto selected = std::ranges::find_if(playlist, [&](const PrescribedExercise& entry) {
        return entry.bodySegmentId == *selection.first && entry.id == *selection.second;
    });
    if (selected == playlist.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected - playlist.begin());
}

}  // namespace kinora
