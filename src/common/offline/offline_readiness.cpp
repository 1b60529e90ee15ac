#include "common/offline/offline_readiness.h"

namespace kinora {

std::string offlineReadinessText(const OfflineReadiness& readiness, const Translate& translation) {
    if (readiness.total <= 0) {
        return "";
    }
    if (readiness.ready >= readiness.total) {
        return translation("OfflineReadiness", KINORA_TR_NOOP("OfflineReadiness", "Ready offline"));
    }
    const char* pattern =
        readiness.finished ? KINORA_TR_NOOP("OfflineReadiness", "Not all ready offline · %1 of %2")
                           : KINORA_TR_NOOP("OfflineReadiness", "Getting ready offline · %1 of %2");
    return withArguments(translation("OfflineReadiness", pattern),
                         {std::to_string(readiness.ready), std::to_string(readiness.total)});
}

}  // namespace kinora
