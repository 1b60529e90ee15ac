#pragma once

#include <cstdint>
#include <optional>

#include "core/store/providers.h"

namespace kinora {

/// The ready-made workout that the user chose, if any. The session builder clears it (by
/// invalidating it) before it asks for a session generated from its answers.
class SelectedWorkoutId : public Notifier<std::optional<std::int64_t>> {
public:
    std::optional<std::int64_t> build() override { return std::nullopt; }

    void select(std::int64_t templateId) { setState(templateId); }
};

inline const NotifierProvider<SelectedWorkoutId> selectedWorkoutIdProvider{Lifetime::keepAlive,
                                                                           "selectedWorkoutId"};

}  // namespace kinora
