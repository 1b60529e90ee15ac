#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/json_objects.h"
#include "core/record/record.h"

namespace kinora {

/// The "theme" object of the host's configuration message.
struct HostThemeMessage {
    std::optional<std::map<std::string, nlohmann::ordered_json>> textStyles{};
    std::optional<std::map<std::string, nlohmann::ordered_json>> colors{};

    KINORA_RECORD(HostThemeMessage, (textStyles, "text_styles"), (colors, "colors"))
};

/// The host's "getResult" configuration message as it arrives. A key that is absent or null
/// leaves its field empty (nullopt): the configuration keeps its current value there; the key,
/// the user and the categories read as empty instead.
struct ModuleKeysMessage {
    std::string apiKey{};
    std::string userId{};
    std::optional<std::int64_t> assessmentId{};
    std::optional<std::string> primaryColor{};
    std::optional<bool> isAppBarTransparent{};
    std::optional<std::string> fontFamily{};
    std::optional<std::string> startingPage{};
    std::optional<std::string> apiBaseUrl{};
    std::vector<nlohmann::ordered_json> workoutCategories{};
    std::optional<HostThemeMessage> theme{};
    std::optional<std::string> locale{};

    KINORA_RECORD(ModuleKeysMessage, (apiKey, "apiKey"), (userId, "userId"),
                  (assessmentId, "assessmentId"), (primaryColor, "primaryColor"),
                  (isAppBarTransparent, "isAppBarTransparent"), (fontFamily, "fontFamily"),
                  (startingPage, "startingPage"), (apiBaseUrl, "apiBaseUrl"),
                  (workoutCategories, "workout_categories", JsonObjects), (theme, "theme"),
                  (locale, "locale"))
};

/// Configuration messages longer than this are refused (a full theme takes a few kilobytes).
inline constexpr std::size_t kMaxModuleKeysMessageBytes = std::size_t{2} << 20;

/// Reads the message text with the strict record reader. Throws JsonParseError for text that is
/// too large, nested too deeply or not JSON, and JsonReadError for a key of the wrong type; the
/// error names the position or the key path, never a value.
ModuleKeysMessage readModuleKeysMessage(std::string_view text);

}  // namespace kinora
