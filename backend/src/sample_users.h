// Demonstration users of the seed: their answers are stored on first start, and their flags and
// score are worded the way the seed asks, to show cases the derived values never produce.
#pragma once

#include "catalog.h"
#include "derive.h"
#include "store.h"

#include <string>

namespace kinora::backend {

// Stores each sample user's answers unless that user has stored values already (so restarts and
// the user's own later answers are left alone).
void plantSampleUsers(Store& store, const Catalog& catalog);

// A flag as a user sees it: the sample user's status text and segment label where the seed gives
// one.
SegmentFlag flagAsShownTo(const SampleUser* user, SegmentFlag flag);

}  // namespace kinora::backend
