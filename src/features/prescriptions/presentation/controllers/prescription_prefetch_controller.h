#pragma once

#include <cstddef>
#include <vector>

#include "common/offline/offline_prefetch.h"
#include "core/store/providers.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {

/// The media the prescription player needs, in the order it plays them from the exercise at
/// `first` on, round to the one before it: each exercise's video, spoken name, form tips and
/// picture.
std::vector<PrefetchGroup> prescriptionMedia(const std::vector<PrescribedExercise>& playlist, std::size_t first);

/// Gets the prescribed exercises ready to play offline while the prescription player is open:
/// from the tapped one on, their media are fetched ahead into the cache and pinned there. Its
/// state says how many exercises are ready.
class PrescriptionPrefetchController : public OfflinePrefetchNotifier {
public:
    OfflineReadiness build() override;
};

inline const NotifierProvider<PrescriptionPrefetchController> prescriptionPrefetchControllerProvider{
    Lifetime::autoDispose, "prescriptionPrefetchController"};

}  // namespace kinora
