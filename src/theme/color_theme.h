#pragma once

#include "core/store/providers.h"
#include "theme/color.h"

namespace kinora {

/// The module's named colours, each as a swatch whose base colour the screens use.
struct ColorTheme {
    ColorSwatch kinoraBeige{};
    ColorSwatch kinoraNavy{};
    ColorSwatch kinoraBlack{};
    ColorSwatch prescriptions{};
    ColorSwatch assessments{};
    ColorSwatch sessionBuilder{};
    ColorSwatch iconsColor{};

    KINORA_RECORD(ColorTheme, (kinoraBeige, "kinora_beige"), (kinoraNavy, "kinora_navy"),
                  (kinoraBlack, "kinora_black"), (prescriptions, "prescriptions"),
                  (assessments, "assessments"), (sessionBuilder, "session_builder"),
                  (iconsColor, "icons_color"))
};

/// The built-in colours, used where the host gives none.
struct DefaultColors {
    static constexpr Argb kinoraBeige = 0xFFF1EBE3;
    static constexpr Argb kinoraNavy = 0xFF172957;
    static constexpr Argb kinoraBlack = 0xFF4F4F4F;
    static constexpr Argb prescriptions = 0xFF38BFA7;
    static constexpr Argb assessments = 0xFF3E66B9;
    static constexpr Argb sessionBuilder = 0xFFF58E65;
    static constexpr Argb iconsColor = 0xFF172957;

    static ColorTheme theme();
};

/// The colour theme from the host's "colors"; a missing, null or malformed entry keeps its default.
class ColorThemeNotifier : public Notifier<ColorTheme> {
public:
    ColorTheme build() override;
};

inline const NotifierProvider<ColorThemeNotifier> colorThemeNotifierProvider{Lifetime::keepAlive,
                                                                              "colorTheme"};

}  // namespace kinora
