/*
 * Keeps the visit's usage counters as one UsageData value in the store. Each increment method
 * names its counter and leaves the change to bump, which sets a new state for it.
 */
#pragma once

#include "core/store/providers.h"
#include "persistence/models/usage_data.h"

namespace kinora {

/// The usage counters of the current visit; each operation raises one counter by one.
class UsageDataManager : public Notifier<UsageData> {
public:
    UsageData build() override { return {}; }

    void incrementAssessmentsSubmitted() { bump(&UsageData::assessmentsSubmitted); }
    void incrementExercisesViewed() { bump(&UsageData::exercisesViewed); }
    void incrementWorkoutsStarted() { bump(&UsageData::workoutsStarted); }
    void incrementWorkoutsCompleted() { bump(&UsageData::workoutsCompleted); }

private:
    // The pointer to member picks the counter to raise on a copy of the state; with
    // workoutsStarted at 2, the new state holds 3 and the other counters are carried over.
    void bump(std::int64_t UsageData::*counter) {
        setState(copyWith(state(), [counter](UsageData& data) { ++(data.*counter); }));
    }
};

inline const NotifierProvider<UsageDataManager> usageDataManagerProvider{Lifetime::keepAlive,
                                                                          "usageDataManager"};

}  // namespace kinora
