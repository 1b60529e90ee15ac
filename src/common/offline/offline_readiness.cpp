#include "common/offline/offline_readiness.h"

namespace kinora {

namespace {
std::string countOf(const OfflineReadiness& readiness) {
    return std::to_string(readiness.ready) + " of " + std::to_string(readiness.total);
}
}  // namespace

std::string offlineReadinessText(const OfflineReadiness& readiness) {
    if (readiness.total <= 0) {
        return "";
    }
    if (readiness.ready >= readiness.total) {
        return "Ready offline";
    }
    return (readiness.finished ? "Not all ready offline · " : "Getting ready offline · ") + countOf(readiness);
}

std::string offlineReadinessDescription(const OfflineReadiness& readiness) {
    return countOf(readiness) + " ready";
}

}  // namespace kinora
