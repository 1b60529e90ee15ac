/*
 * Reports the version macros as they stood when this was compiled.
 */
#include "kinora/version.h"

namespace kinora {

int version() noexcept { return KINORA_VERSION; }

const char* versionString() noexcept { return KINORA_VERSION_STRING; }

}  // namespace kinora
