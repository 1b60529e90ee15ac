/*
 * Words the readiness counts for the screen and for a screen reader, both through the same pattern
 * filling.
 */
#include "common/offline/offline_readiness.h"

namespace kinora {

namespace {
// The pattern is translated before the numbers go in, so the lookup key stays the same for every
// count.
std::string countOf(const char* pattern, const OfflineReadiness& readiness, const Translate& translation) {
    return withArguments(translation("OfflineReadiness", pattern),
                         {std::to_string(readiness.ready), std::to_string(readiness.total)});
}
}  // namespace

std::string offlineReadinessText(const OfflineReadiness& readiness, const Translate& translation) {
    if (readiness.total <= 0) {
        return "";
    }
    // Tested before finished: 9 of 9 reads as ready either way, while 4 of 9 depends on whether
    // fetching has ended.
    if (readiness.ready >= readiness.total) {
        return translation("OfflineReadiness", KINORA_TR_NOOP("OfflineReadiness", "Ready offline"));
    }
    return countOf(readiness.finished ? KINORA_TR_NOOP("OfflineReadiness", "Not all ready offline · %1 of %2")
                                      : KINORA_TR_NOOP("OfflineReadiness", "Getting ready offline · %1 of %2"),
                   readiness, translation);
}

std::string offlineReadinessDescription(const OfflineReadiness& readiness, const Translate& translation) {
    return countOf(KINORA_TR_NOOP("OfflineReadiness", "%1 of %2 ready"), readiness, translation);
}

}  // namespace kinora
