/*
 * Lists the playlist's media in playing order, starting at the selected exercise, and hands the
 * groups to `prefetch`; only the selection is watched, so a reloaded list alone does not rebuild
 * it.
 */
#include "features/prescriptions/presentation/controllers/prescription_prefetch_controller.h"

#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_playlist.h"

namespace kinora {

std::vector<PrefetchGroup> prescriptionMedia(const std::vector<PrescribedExercise>& playlist, std::size_t first) {
    std::vector<PrefetchGroup> groups;
    for (std::size_t step = 0; step < playlist.size(); ++step) {
        // Wraps round to cover the exercises before the start: three exercises from index 1 give
        // 1, 2, 0. An empty playlist never reaches the modulo.
        const PrescribedExercise& exercise = playlist[(first + step) % playlist.size()];
        groups.push_back({{exercise.exerciseVideo, MediaKind::video},
                          {exercise.exerciseAudioName, MediaKind::sound},
                          {exercise.exerciseAudioCue, MediaKind::sound},
                          {exercise.exerciseImage, MediaKind::picture}});
    }
    return groups;
}

OfflineReadiness PrescriptionPrefetchController::build() {
    forget();
    const auto selection = ref().watch(selectedPrescribedExerciseIndexProvider);
    const std::vector<PrescribedExercise> playlist = prescriptionPlaylist(ref().store());
    const std::optional<std::size_t> first = playlistIndexOf(playlist, selection);
    // Without a selection, or when it is not in the playlist, nothing is prefetched.
    return first ? prefetch(prescriptionMedia(playlist, *first)) : OfflineReadiness{};
}

}  // namespace kinora
