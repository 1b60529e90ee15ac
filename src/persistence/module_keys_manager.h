#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/store/providers.h"
#include "persistence/models/module_keys.h"

namespace kinora {

/// One "getResult" configuration as read from the host's message: a field without a value keeps
/// the current one, except the key, the user and the categories, which are always replaced.
struct ModuleKeysUpdate {
    std::optional<std::string> apiBaseUrl{};
    std::string apiKey{};
    std::optional<std::int64_t> assessmentId{};
    std::optional<std::map<std::string, nlohmann::ordered_json>> colorTheme{};
    std::optional<std::string> fontFamily{};
    std::optional<bool> isAppBarTransparent{};
    std::optional<std::string> locale{};
    std::optional<std::string> primaryColor{};
    std::optional<std::string> startingPage{};
    std::optional<std::map<std::string, nlohmann::ordered_json>> textTheme{};
    std::string userId{};
    std::vector<nlohmann::ordered_json> workoutCategories{};
};

/// Reads the "getResult" message text (see readModuleKeysMessage for its errors): without
/// "theme" both maps become empty.
ModuleKeysUpdate parseModuleKeysMessage(std::string_view message);

/// Holds the host's configuration for the whole life of the module.
class ModuleKeysManager : public Notifier<ModuleKeys> {
public:
    ModuleKeys build() override { return {}; }
    void updateModuleKeys(const ModuleKeysUpdate& update);
};

inline const NotifierProvider<ModuleKeysManager> moduleKeysManagerProvider{Lifetime::keepAlive,
                                                                            "moduleKeysManager"};

}  // namespace kinora
