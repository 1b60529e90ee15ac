#include "common/offline/offline_readiness.h"

namespace kinora {

std::string offlineReadinessText(const OfflineReadiness& readiness) {
    if (readiness.total <= 0) {
        return "";
    }
    if (readiness.ready >= readiness.total) {
        return "Ready offline";
    }
    const std::string count = std::to_string(readiness.ready) + " of " + std::to_string(readiness.total);
    return (readiness.finished ? "Not all ready offline · " : "Getting ready offline · ") + count;
}

}  // namespace kinora
