/*
 * Builds the colour theme by starting from the defaults and overwriting each field for which the
 * host gives a readable colour, so a bad entry costs only its own field.
 */
#include "theme/color_theme.h"

#include "persistence/module_keys_manager.h"

namespace kinora {

ColorTheme DefaultColors::theme() {
    return {
        .kinoraBeige = toColorSwatch(kinoraBeige),
        .kinoraNavy = toColorSwatch(kinoraNavy),
        .kinoraBlack = toColorSwatch(kinoraBlack),
        .prescriptions = toColorSwatch(prescriptions),
        .assessments = toColorSwatch(assessments),
        .sessionBuilder = toColorSwatch(sessionBuilder),
        .iconsColor = toColorSwatch(iconsColor),
    };
}

ColorTheme ColorThemeNotifier::build() {
    const auto colors = ref().watch(select(moduleKeysManagerProvider,
                                           [](const ModuleKeys& keys) { return keys.colorTheme; }));
    ColorTheme theme = DefaultColors::theme();
    if (!colors) {
        return theme;
    }
    // The loop runs over the theme's fields, not the host's entries, so unknown host keys are
    // ignored. The second name, such as "kinora_navy", is the one looked up.
    forEachField(theme, [&colors](std::string_view, std::string_view key, ColorSwatch& swatch) {
        const auto found = colors->find(std::string(key));
        if (found == colors->end() || !found->second.is_string()) {
            return;
        }
        try {
            swatch = toColorSwatch(fromHex(found->second.get<std::string>()));
        } catch (const std::invalid_argument&) {
            // A malformed host colour keeps the default.
        }
    });
    return theme;
}

}  // namespace kinora
