/*
 * Turns the host's configuration text into an update and merges it into the held configuration.
 * Parsing touches no state, so text that fails to parse throws before anything changes.
 */
#include "persistence/module_keys_manager.h"

#include <utility>

#include "persistence/host_message_counter.h"
#include "persistence/models/module_keys_message.h"

namespace kinora {

ModuleKeysUpdate parseModuleKeysMessage(std::string_view message) {
    ModuleKeysMessage read = readModuleKeysMessage(message);
    // Engaged empty maps pass the checks in updateModuleKeys and so wipe earlier themes. A theme
    // holding only "colors" leaves textStyles empty instead, and the current text theme stays.
    if (!read.theme) {
        read.theme = HostThemeMessage{.textStyles = std::map<std::string, nlohmann::ordered_json>{},
                                      .colors = std::map<std::string, nlohmann::ordered_json>{}};
    }
    return ModuleKeysUpdate{
        .apiBaseUrl = std::move(read.apiBaseUrl),
        .apiKey = std::move(read.apiKey),
        .assessmentId = read.assessmentId,
        .colorTheme = std::move(read.theme->colors),
        .fontFamily = std::move(read.fontFamily),
        .isAppBarTransparent = read.isAppBarTransparent,
        .locale = std::move(read.locale),
        .primaryColor = std::move(read.primaryColor),
        .startingPage = std::move(read.startingPage),
        .textTheme = std::move(read.theme->textStyles),
        .userId = std::move(read.userId),
        .workoutCategories = std::move(read.workoutCategories),
    };
}

void ModuleKeysManager::updateModuleKeys(const ModuleKeysUpdate& update) {
    setState(copyWith(state(), [&update](ModuleKeys& keys) {
        keys.apiKey = update.apiKey;
        keys.userId = update.userId;
        // Engages the optional even for an empty list, so after the first message it is never
        // nullopt again.
        keys.workoutCategories = update.workoutCategories;
        if (update.apiBaseUrl) keys.apiBaseUrl = *update.apiBaseUrl;
        // A message without an id cannot clear an earlier one: 7 stays 7 until another number
        // arrives.
        if (update.assessmentId) keys.assessmentId = update.assessmentId;
        if (update.colorTheme) keys.colorTheme = update.colorTheme;
        if (update.fontFamily) keys.fontFamily = *update.fontFamily;
        if (update.isAppBarTransparent) keys.isAppBarTransparent = *update.isAppBarTransparent;
        if (update.locale) keys.locale = *update.locale;
        if (update.primaryColor) keys.primaryColor = *update.primaryColor;
        if (update.startingPage) keys.startingPage = *update.startingPage;
        if (update.textTheme) keys.textTheme = update.textTheme;
    }));
    // Comes after setState so that whoever reacts to the count reads the merged configuration, not
    // the previous one.
    ref().notifier(hostMessageCountProvider).messageApplied();
}

}  // namespace kinora
