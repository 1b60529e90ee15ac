#pragma once

#include <cstdint>

#include "core/store/store.h"

namespace kinora {

// What the workout screens' buttons do, beyond showing: each changes the state and moves to the
// next route.

/// A tap on a ready-made workout: remembers its template and opens the loading screen above the
/// list.
void openPregeneratedWorkout(Store& store, std::int64_t templateId);

/// "BUILD SESSION": forgets a ready-made workout chosen earlier, makes the loading controller
/// start afresh and opens the loading screen above the builder.
void buildSession(Store& store);

/// "GET STARTED" on the overview: counts a started workout (every press counts) and opens the
/// player above the overview.
void getStarted(Store& store);

}  // namespace kinora
