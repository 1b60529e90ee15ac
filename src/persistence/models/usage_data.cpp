/*
 * Writes the usage counters as JSON text through their record description.
 */
#include "persistence/models/usage_data.h"

#include "core/record/json_write.h"

namespace kinora {

std::string UsageData::toJson() const { return kinora::toJson(*this).dump(); }

}  // namespace kinora
