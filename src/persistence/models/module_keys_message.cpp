/*
 * Turns the host's configuration text into a record: a size-limited JSON parse, then the typed
 * read.
 */
#include "persistence/models/module_keys_message.h"

#include "core/json/json_parse.h"
#include "core/record/json_read.h"

namespace kinora {

ModuleKeysMessage readModuleKeysMessage(std::string_view text) {
    return fromJson<ModuleKeysMessage>(parseJson(text, {.maxBytes = kMaxModuleKeysMessageBytes}));
}

}  // namespace kinora
