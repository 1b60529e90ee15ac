#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/record/record.h"
#include "core/store/providers.h"

namespace kinora {

/// One text style: family (none: the platform's default font), weight 100..900, size (none: the
/// platform's default size).
struct TextStyle {
    std::optional<std::string> fontFamily{};
    int weight = 400;
    std::optional<double> size{};

    KINORA_RECORD(TextStyle, (fontFamily, "font"), (weight, "weight"), (size, "size"))
};

/// The fifteen named text styles of the module.
struct TextStyles {
    TextStyle displayLarge{"Montserrat", 800, 45};
    TextStyle displayMedium{"Montserrat", 700, 42};
    TextStyle displaySmall{"Montserrat", 700, 36};
    TextStyle headlineLarge{"Montserrat", 800, 28};
    TextStyle headlineMedium{"Montserrat", 800, 24};
    TextStyle headlineSmall{"Montserrat", 700, 18};
    TextStyle titleLarge{"Montserrat", 700, 16};
    TextStyle titleMedium{"Montserrat", 600, 16};
    TextStyle titleSmall{"Montserrat", 800, 14};
    TextStyle bodyLarge{"Montserrat", 400, 14};
    TextStyle bodyMedium{"Montserrat", 400, 12};
    TextStyle bodySmall{"Montserrat", 400, 10};
    TextStyle labelLarge{"Montserrat", 600, 12};
    TextStyle labelMedium{"Montserrat", 400, 12};
    TextStyle labelSmall{"Montserrat", 600, 11};

    KINORA_RECORD(TextStyles, (displayLarge, "display_large"), (displayMedium, "display_medium"),
                  (displaySmall, "display_small"), (headlineLarge, "headline_large"),
                  (headlineMedium, "headline_medium"), (headlineSmall, "headline_small"),
                  (titleLarge, "title_large"), (titleMedium, "title_medium"),
                  (titleSmall, "title_small"), (bodyLarge, "body_large"),
                  (bodyMedium, "body_medium"), (bodySmall, "body_small"),
                  (labelLarge, "label_large"), (labelMedium, "label_medium"),
                  (labelSmall, "label_small"))
};

/// The style a host text style object describes; throws std::invalid_argument when malformed.
TextStyle getTextStyle(const nlohmann::ordered_json& hostStyle);

/// The text styles from the host's "text_styles"; a host style replaces the default as a whole,
/// and a missing, null or malformed one keeps the default.
class TextThemeNotifier : public Notifier<TextStyles> {
public:
    TextStyles build() override;
};

inline const NotifierProvider<TextThemeNotifier> textThemeNotifierProvider{Lifetime::keepAlive,
                                                                            "textTheme"};

}  // namespace kinora
