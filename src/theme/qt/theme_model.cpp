/*
 * Feeds QML the theme. Observers of the store's colours, text styles and configuration write raw
 * values into members, target() combines these into one look, and followTarget() hands that look
 * to the transition. While the transition runs, tellShownChanges() compares the look now shown
 * with the one last told and emits signals just for the parts that differ. Palette colours bypass
 * the transition and are read straight from colors_. The built-in look is in place from
 * construction, so an engine without a store still has a complete theme.
 */
#include "theme/qt/theme_model.h"

#include <QEasingCurve>
#include <QPointF>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "constants/style_constants.h"
#include "persistence/module_keys_manager.h"
#include "theme/contrast.h"
#include "theme/qt/module_fonts.h"

namespace kinora::qt {

ThemeModel::ThemeModel() : primary_(primaryFrom(kDefaultPrimaryColor)) {
    std::size_t index = 0;
    // The slot of each style is its position in TextStyles, and the accessors read fixed slots
    // (displayLarge 0, labelSmall 14), so reordering the fields would silently swap fonts.
    forEachField(TextStyles{}, [&](std::string_view, std::string_view, const TextStyle& style) {
        fonts_[index++] = toFont(style);
    });
    labelMediumStyle_ = TextStyles{}.labelMedium;
    // Shown and recorded before the connection below, so later comparisons start from the built-in
    // look rather than from empty values.
    transition_.show(target());
    told_ = shown();
    connect(&transition_, &ThemeTransition::shownChanged, this, &ThemeModel::tellShownChanges);
}

ThemeModel* ThemeModel::create(QQmlEngine* qmlEngine, QJSEngine*) {
    loadModuleFonts();
    auto* theme = new ThemeModel;
    // A singleton has no creation context of its own; give it the engine's so that it finds the
    // engine's store like every other view model.
    QQmlEngine::setContextForObject(theme, qmlEngine->rootContext());
    theme->componentComplete();
    return theme;
}

void ThemeModel::start() {
    try {
        // The result is dropped: the call only probes for a store before anything is observed.
        static_cast<void>(store());
    } catch (const std::logic_error&) {
        return;  // an engine without a store (a design tool) shows the built-in theme
    }
    // The palette signal goes out at once, while kinoraBlack is also the target's text colour and
    // so has to pass through the transition too.
    observe(colorThemeNotifierProvider, [this](const ColorTheme& colors) {
        colors_ = colors;
        emit colorsChanged();
        followTarget();
    });
    observe(textThemeNotifierProvider, [this](const TextStyles& styles) {
        std::size_t index = 0;
        forEachField(styles, [&](std::string_view, std::string_view, const TextStyle& style) {
            fonts_[index++] = toFont(style);
        });
        // Kept as a style besides its font slot, because target() builds the top-bar title from it
        // with another family.
        labelMediumStyle_ = styles.labelMedium;
        followTarget();
    });
    observe(select(moduleKeysManagerProvider,
                   [](const ModuleKeys& keys) {
                       return std::make_tuple(keys.primaryColor, keys.isAppBarTransparent,
                                              keys.fontFamily);
                   }),
            [this](const std::tuple<std::string, bool, std::string>& part) {
                // The tuple indices follow the order in the selector above. The signal below
                // covers the transparency flag and the family; primary is told through
                // frameColorsChanged as the shown colour moves.
                primary_ = primaryFrom(std::get<0>(part));
                appBarTransparent_ = std::get<1>(part);
                fontFamily_ = QString::fromStdString(std::get<2>(part));
                emit configurationChanged();
                followTarget();
            });
    // What the store held when the theme began to follow it is shown as it is; changes animate.
    animating_ = true;
}

// An opaque bar is filled with primary under a white foreground; a transparent one swaps this,
// with primary as the foreground. The title takes the configured family even if its style names
// one.
ThemeLook ThemeModel::target() const {
    QFont title = toFont(labelMediumStyle_);
    title.setFamily(fontFamily_);
    return {.primary = primary_,
            .appBar = appBarTransparent_ ? QColor(Qt::transparent) : primary_,
            .appBarForeground = appBarTransparent_ ? primary_ : QColor(Qt::white),
            .text = base(&ColorTheme::kinoraBlack),
            .fonts = fonts_,
            .appBarTitle = title};
}

void ThemeModel::followTarget() {
    if (animating_) {
        transition_.moveTo(target());
    } else {
        transition_.show(target());
    }
}

void ThemeModel::tellShownChanges() {
    const ThemeLook& now = shown();
    const bool frame = now.primary != told_.primary || now.appBar != told_.appBar ||
                       now.appBarForeground != told_.appBarForeground;
    const bool text = now.text != told_.text;
    const bool styles = now.fonts != told_.fonts;
    const bool title = now.appBarTitle != told_.appBarTitle;
    // Updated after the comparisons but before the signals, so a handler that leads back here does
    // not find the same differences again.
    told_ = now;
    if (frame) {
        emit frameColorsChanged();
    }
    if (text) {
        emit textColorChanged();
    }
    if (styles) {
        emit textStylesChanged();
    }
    if (title) {
        emit appBarTitleFontChanged();
    }
}

QColor ThemeModel::dividerColor() { return QColor::fromRgba(kinora::dividerColor); }
qreal ThemeModel::smallRadius() { return kSmallBorderRadiusCircular; }
qreal ThemeModel::mediumRadius() { return kMediumBorderRadiusCircular; }
qreal ThemeModel::bigRadius() { return kBigBorderRadiusCircular; }

// An unknown name yields an invalid QColor; a known name whose key is rejected falls back to the
// swatch's base colour.
QColor ThemeModel::shade(const QString& colorName, int key) const {
    QColor found;
    forEachField(colors_, [&](std::string_view name, std::string_view, const ColorSwatch& swatch) {
        if (QLatin1String(name.data(), static_cast<qsizetype>(name.size())) == colorName) {
            try {
                found = QColor::fromRgba(swatch.shade(key));
            } catch (const std::exception&) {
                found = QColor::fromRgba(swatch.value);
            }
        }
    });
    return found;
}

qreal ThemeModel::fastOutSlowIn(qreal progress) const {
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
        return bezier;
    }();
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

QColor ThemeModel::legible(const QColor& colour, const QColor& background, bool large) const {
    return QColor::fromRgba(legibleOn(colour.rgba(), background.rgba(), large ? 3.0 : 4.5));
}

QColor ThemeModel::readableOn(const QColor& colour) const { return QColor::fromRgba(kinora::readableOn(colour.rgba())); }

QColor ThemeModel::tint(const QColor& colour, qreal opacity) const {
    QColor tinted = colour;
    tinted.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return tinted;
}

QFont ThemeModel::withWeight(const QFont& font, int weight) const {
    QFont changed = font;
    changed.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return changed;
}

QFont ThemeModel::allUppercase(const QFont& font) const {
    QFont changed = font;
    changed.setCapitalization(QFont::AllUppercase);
    return changed;
}

QFont ThemeModel::toFont(const TextStyle& style) {
    QFont font;
    if (style.fontFamily) {
        font.setFamily(QString::fromStdString(*style.fontFamily));
    }
    // Rounding 0.3 gives 0, which is no valid pixel size, so the floor of 1 applies; 14.4 becomes
    // 14.
    font.setPixelSize(style.size ? qMax(1, qRound(*style.size)) : 14);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

QColor ThemeModel::primaryFrom(const std::string& hex) {
    try {
        return QColor::fromRgba(fromHex(hex));
    } catch (const std::exception&) {
        // This parse is outside the try, so the default must itself be valid hexadecimal, or the
        // exception reaches the caller, including the constructor.
        return QColor::fromRgba(fromHex(kDefaultPrimaryColor));
    }
}

}  // namespace kinora::qt
