#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/record/record.h"

namespace kinora {

/// The primary colour until the host names one (and in place of one that is no colour).
inline constexpr const char* kDefaultPrimaryColor = "#3E66B9";

/// The language of the module's texts until the host names one.
inline constexpr const char* kDefaultLocale = "en_US";

/// The host's configuration of the module, with its values before the host has spoken.
struct ModuleKeys {
    std::string apiKey{};
    std::string userId{};
    std::optional<std::int64_t> assessmentId{};
    bool isAppBarTransparent = false;
    std::string fontFamily = "Montserrat";
    std::string primaryColor = kDefaultPrimaryColor;
    std::string startingPage = "directory";
    std::string apiBaseUrl{};
    std::optional<std::map<std::string, nlohmann::ordered_json>> textTheme{};
    std::optional<std::map<std::string, nlohmann::ordered_json>> colorTheme{};
    std::optional<std::vector<nlohmann::ordered_json>> workoutCategories{};
    /// The language of the module's own texts: "en_US", or "pseudo" for the pseudo-locale that
    /// shows every text longer and accented; any other falls back to English.
    std::string locale = kDefaultLocale;

    KINORA_RECORD(ModuleKeys, (apiKey, "apiKey"), (userId, "userId"),
                  (assessmentId, "assessmentId"), (isAppBarTransparent, "isAppBarTransparent"),
                  (fontFamily, "fontFamily"), (primaryColor, "primaryColor"),
                  (startingPage, "startingPage"), (apiBaseUrl, "apiBaseUrl"),
                  (textTheme, "textTheme"), (colorTheme, "colorTheme"),
                  (workoutCategories, "workoutCategories"), (locale, "locale"))
};

}  // namespace kinora
