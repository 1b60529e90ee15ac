#include "persistence/module_keys_manager.h"

#include <limits>
#include <stdexcept>

#include "navigation/routes.h"

namespace kinora {

namespace {

using Json = nlohmann::ordered_json;

const Json* valueOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void wrongType(const char* key, const char* expected, const Json& value) {
    throw std::invalid_argument(std::string("\"") + key + "\" must be " + expected + ", got " +
                                value.type_name());
}

std::optional<std::string> optionalText(const Json& object, const char* key) {
    const Json* value = valueOf(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongType(key, "a string", *value);
    }
    return value->get<std::string>();
}

std::optional<std::map<std::string, Json>> optionalObject(const Json& object, const char* key) {
    const Json* value = valueOf(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        wrongType(key, "an object", *value);
    }
    std::map<std::string, Json> map;
    for (const auto& [name, entry] : value->items()) {
        map.emplace(name, entry);
    }
    return map;
}

}  // namespace

ModuleKeysUpdate parseModuleKeysMessage(const std::string& message) {
    const Json root = Json::parse(message);
    if (!root.is_object()) {
        throw std::invalid_argument(std::string("the configuration must be a JSON object, got ") +
                                    root.type_name());
    }
    ModuleKeysUpdate update;
    if (const Json* theme = valueOf(root, "theme")) {
        if (!theme->is_object()) {
            wrongType("theme", "an object", *theme);
        }
        update.textTheme = optionalObject(*theme, "text_styles");
        update.colorTheme = optionalObject(*theme, "colors");
    } else {
        update.textTheme.emplace();
        update.colorTheme.emplace();
    }
    update.apiKey = optionalText(root, "apiKey").value_or("");
    update.userId = optionalText(root, "userId").value_or("");
    if (const Json* id = valueOf(root, "assessmentId")) {
        // An unsigned number above the 64-bit range would wrap around to another id.
        if (!id->is_number_integer() ||
            (id->is_number_unsigned() &&
             id->get<std::uint64_t>() >
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            wrongType("assessmentId", "a 64-bit integer", *id);
        }
        update.assessmentId = id->get<std::int64_t>();
    }
    update.primaryColor = optionalText(root, "primaryColor");
    if (const Json* transparent = valueOf(root, "isAppBarTransparent")) {
        if (!transparent->is_boolean()) {
            wrongType("isAppBarTransparent", "a boolean", *transparent);
        }
        update.isAppBarTransparent = transparent->get<bool>();
    }
    update.fontFamily = optionalText(root, "fontFamily");
    update.startingPage = optionalText(root, "startingPage");
    update.apiBaseUrl = optionalText(root, "apiBaseUrl");
    if (const Json* categories = valueOf(root, "workout_categories")) {
        if (!categories->is_array()) {
            wrongType("workout_categories", "an array", *categories);
        }
        for (const Json& category : *categories) {
            if (!category.is_object()) {
                wrongType("workout_categories", "an array of objects", category);
            }
            update.workoutCategories.push_back(category);
        }
    }
    return update;
}

void ModuleKeysManager::updateModuleKeys(const ModuleKeysUpdate& update) {
    setState(copyWith(state(), [&update](ModuleKeys& keys) {
        keys.apiKey = update.apiKey;
        keys.userId = update.userId;
        keys.workoutCategories = update.workoutCategories;
        if (update.apiBaseUrl) keys.apiBaseUrl = *update.apiBaseUrl;
        if (update.assessmentId) keys.assessmentId = update.assessmentId;
        if (update.colorTheme) keys.colorTheme = update.colorTheme;
        if (update.fontFamily) keys.fontFamily = *update.fontFamily;
        if (update.isAppBarTransparent) keys.isAppBarTransparent = *update.isAppBarTransparent;
        if (update.primaryColor) keys.primaryColor = *update.primaryColor;
        if (update.startingPage) keys.startingPage = *update.startingPage;
        if (update.textTheme) keys.textTheme = update.textTheme;
    }));
}

std::string getRoute(const std::string& startingPage, std::optional<std::int64_t> assessmentId,
                     const std::string& apiKey, const std::string& userId) {
    if (apiKey.empty() || userId.empty()) {
        return std::string(routes::emptyKeys.path);
    }
    if (startingPage == "assessment") {
        // Without an id there is no assessment to preview; the list is the closest useful page.
        return assessmentId ? assessmentLocation(assessmentId)
                            : std::string(routes::assessments.path);
    }
    // The other start pages are the names of their routes.
    for (const RouteDefinition& route :
         {routes::assessments, routes::prescriptions, routes::workout, routes::minis,
          routes::movementHealthDashboard}) {
        if (startingPage == route.name) {
            return std::string(route.path);
        }
    }
    return std::string(routes::directory.path);
}

}  // namespace kinora
