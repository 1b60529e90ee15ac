#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/store/store.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {

/// Every exercise of every segment the prescriptions list holds, in order, each carrying its
/// segment's id; empty while the list is not loaded. Never loads it.
std::vector<PrescribedExercise> prescriptionPlaylist(Store& store);

/// The position in `playlist` of the exercise tapped under its segment ({segment id, exercise id}).
std::optional<std::size_t> playlistIndexOf(const std::vector<PrescribedExercise>& playlist,
                                           const std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>& selection);

}  // namespace kinora
