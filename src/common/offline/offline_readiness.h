#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"
#include "core/text/module_text.h"

namespace kinora {

/// How much of a session could play with the network gone: `ready` of its `total` steps have all
/// their media in the cache; `finished` once nothing more is being fetched.
struct OfflineReadiness {
    std::int64_t ready = 0;
    std::int64_t total = 0;
    bool finished = false;

    KINORA_RECORD(OfflineReadiness, (ready, "ready"), (total, "total"), (finished, "finished"))
};

/// What a screen says of it: "Ready offline", "Getting ready offline · 4 of 9" while fetching,
/// "Not all ready offline · 4 of 9" once some media could not be fetched; "" for a session
/// without steps. In `translation`'s language.
std::string offlineReadinessText(const OfflineReadiness& readiness,
                                 const Translate& translation = untranslated);

/// What a screen reader adds to that text, the count in words: "4 of 9 ready". In
/// `translation`'s language.
std::string offlineReadinessDescription(const OfflineReadiness& readiness,
                                        const Translate& translation = untranslated);

}  // namespace kinora
