/*
 * Turns the host's text style objects into the module's typed styles. TextThemeNotifier::build
 * watches only the textTheme part of the module keys, starts from the built-in styles and passes
 * each host entry to getTextStyle. That function returns a finished style or throws, so a
 * malformed entry costs only its own style.
 */
#include "theme/text_theme.h"

#include <stdexcept>

#include "persistence/module_keys_manager.h"

namespace kinora {

TextStyle getTextStyle(const nlohmann::ordered_json& hostStyle) {
    if (!hostStyle.is_object()) {
        throw std::invalid_argument("a text style must be an object");
    }
    // These start values are neutral, not those of the named style being replaced: {"size": 20}
    // for display_large gives weight 400 and no family.
    TextStyle style{.fontFamily = std::nullopt, .weight = 400, .size = std::nullopt};
    if (const auto font = hostStyle.find("font"); font != hostStyle.end() && !font->is_null()) {
        if (!font->is_string()) {
            throw std::invalid_argument("\"font\" must be a string");
        }
        style.fontFamily = font->get<std::string>();
    }
    if (const auto weight = hostStyle.find("weight"); weight != hostStyle.end() && !weight->is_null()) {
        if (!weight->is_number_integer()) {
            throw std::invalid_argument("\"weight\" must be an integer");
        }
        const auto value = weight->get<std::int64_t>();
        // An integer that is no weight step, such as 450 or 1000, is ignored and 400 stays; only a
        // wrong type rejects the whole style.
        if (value >= 100 && value <= 900 && value % 100 == 0) {
            style.weight = static_cast<int>(value);
        }
    }
    if (const auto size = hostStyle.find("size"); size != hostStyle.end() && !size->is_null()) {
        if (!size->is_number_integer()) {
            throw std::invalid_argument("\"size\" must be an integer");
        }
        style.size = static_cast<double>(size->get<std::int64_t>());
    }
    return style;
}

TextStyles TextThemeNotifier::build() {
    const auto hostStyles = ref().watch(select(
        moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.textTheme; }));
    TextStyles styles;
    if (!hostStyles) {
        return styles;
    }
    forEachField(styles, [&hostStyles](std::string_view, std::string_view key, TextStyle& style) {
        const auto found = hostStyles->find(std::string(key));
        if (found == hostStyles->end() || found->second.is_null()) {
            return;
        }
        try {
            // The assignment happens only after getTextStyle has returned, so a throw leaves the
            // default untouched.
            style = getTextStyle(found->second);
        } catch (const std::invalid_argument&) {
            // A malformed host style keeps the default.
        }
    });
    return styles;
}

}  // namespace kinora
