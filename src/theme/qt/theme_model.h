#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

#include "constants/style_constants.h"
#include "platform/qt/view_model.h"
#include "theme/color_theme.h"
#include "theme/qt/theme_transition.h"
#include "theme/text_theme.h"

class QQmlEngine;
class QJSEngine;

namespace kinora::qt {

/// The module's theme as QML sees it (`Theme.kinoraNavy`, `Theme.headlineSmall`): the host's
/// colours and text styles, the primary colour and top-bar settings of the configuration, and
/// the fixed colours and radii that every view shares. One instance per engine; it follows the
/// theme holders for as long as the engine lives.
///
/// A change of the configuration animates what the app frame's theme holds (ThemeLook: the
/// primary colour and the top bar's colours, the body and display text colour, the text styles)
/// over 200 ms, linearly; the palette's named colours switch at once.
class ThemeModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    // The host's colour theme (base colours of the swatches).
    Q_PROPERTY(QColor kinoraBeige READ kinoraBeige NOTIFY colorsChanged)
    Q_PROPERTY(QColor kinoraNavy READ kinoraNavy NOTIFY colorsChanged)
    Q_PROPERTY(QColor kinoraBlack READ kinoraBlack NOTIFY colorsChanged)
    Q_PROPERTY(QColor prescriptions READ prescriptions NOTIFY colorsChanged)
    Q_PROPERTY(QColor assessments READ assessments NOTIFY colorsChanged)
    Q_PROPERTY(QColor sessionBuilder READ sessionBuilder NOTIFY colorsChanged)
    Q_PROPERTY(QColor iconsColor READ iconsColor NOTIFY colorsChanged)
    /// Colour of display and body text.
    Q_PROPERTY(QColor displayColor READ textColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor bodyColor READ textColor NOTIFY textColorChanged)

    // From the configuration.
    Q_PROPERTY(QColor primary READ primary NOTIFY frameColorsChanged)
    Q_PROPERTY(bool isAppBarTransparent READ isAppBarTransparent NOTIFY configurationChanged)
    Q_PROPERTY(QColor appBarColor READ appBarColor NOTIFY frameColorsChanged)
    Q_PROPERTY(QColor appBarForeground READ appBarForeground NOTIFY frameColorsChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY configurationChanged)
    Q_PROPERTY(QFont appBarTitleFont READ appBarTitleFont NOTIFY appBarTitleFontChanged)

    // The fifteen text styles (family, pixel size, weight).
    Q_PROPERTY(QFont displayLarge READ displayLarge NOTIFY textStylesChanged)
    Q_PROPERTY(QFont displayMedium READ displayMedium NOTIFY textStylesChanged)
    Q_PROPERTY(QFont displaySmall READ displaySmall NOTIFY textStylesChanged)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge NOTIFY textStylesChanged)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium NOTIFY textStylesChanged)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall NOTIFY textStylesChanged)
    Q_PROPERTY(QFont titleLarge READ titleLarge NOTIFY textStylesChanged)
    Q_PROPERTY(QFont titleMedium READ titleMedium NOTIFY textStylesChanged)
    Q_PROPERTY(QFont titleSmall READ titleSmall NOTIFY textStylesChanged)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge NOTIFY textStylesChanged)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium NOTIFY textStylesChanged)
    Q_PROPERTY(QFont bodySmall READ bodySmall NOTIFY textStylesChanged)
    Q_PROPERTY(QFont labelLarge READ labelLarge NOTIFY textStylesChanged)
    Q_PROPERTY(QFont labelMedium READ labelMedium NOTIFY textStylesChanged)
    Q_PROPERTY(QFont labelSmall READ labelSmall NOTIFY textStylesChanged)

    /// Text that the host's palette colours: body text, and headings that name no colour of
    /// their own.
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor headingColor READ kinoraNavy NOTIFY colorsChanged)

    // Fixed.
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor yellow READ yellow CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    Q_PROPERTY(qreal smallRadius READ smallRadius CONSTANT)
    Q_PROPERTY(qreal mediumRadius READ mediumRadius CONSTANT)
    Q_PROPERTY(qreal bigRadius READ bigRadius CONSTANT)
    KINORA_CONSTANT_PROPERTY(QColor, surfaceColor, QColor(Qt::white))
    KINORA_CONSTANT_PROPERTY(QColor, onPrimaryColor, QColor(Qt::white))
    KINORA_CONSTANT_PROPERTY(QColor, sheetColor, QColor::fromRgba(FixedColors::sheet))
    KINORA_CONSTANT_PROPERTY(QColor, checkColor, QColor::fromRgba(FixedColors::checkGreen))
    KINORA_CONSTANT_PROPERTY(QColor, shadowColor, QColor::fromRgba(FixedColors::shadow))
    KINORA_CONSTANT_PROPERTY(QColor, textShadowColor, QColor::fromRgba(FixedColors::textShadow))
    KINORA_CONSTANT_PROPERTY(QColor, inkColor, QColor::fromRgba(FixedColors::ink))
    KINORA_CONSTANT_PROPERTY(QColor, inkLightColor, QColor::fromRgba(FixedColors::inkLight))
    KINORA_CONSTANT_PROPERTY(QColor, scrimColor, QColor::fromRgba(FixedColors::scrim))
    KINORA_CONSTANT_PROPERTY(QColor, splashColor, QColor::fromRgba(FixedColors::splash))
    KINORA_CONSTANT_PROPERTY(QColor, timelineColor, QColor::fromRgba(FixedColors::timeline))
    KINORA_CONSTANT_PROPERTY(QColor, sliderTrackColor, QColor::fromRgba(FixedColors::sliderTrack))
    KINORA_CONSTANT_PROPERTY(QColor, flagPanelColor, QColor::fromRgba(FixedColors::flagPanel))
    KINORA_CONSTANT_PROPERTY(QColor, flagShadowColor, QColor::fromRgba(FixedColors::flagShadow))
    KINORA_CONSTANT_PROPERTY(QColor, shimmerBaseColor, QColor::fromRgba(FixedColors::shimmerBase))
    KINORA_CONSTANT_PROPERTY(QColor, shimmerHighlightColor, QColor::fromRgba(FixedColors::shimmerHighlight))
    KINORA_CONSTANT_PROPERTY(QColor, disabledColor, QColor::fromRgba(FixedColors::disabled))
    KINORA_CONSTANT_PROPERTY(QColor, focusRingColor, QColor::fromRgba(FixedColors::focusRing))
    KINORA_CONSTANT_PROPERTY(QColor, focusHaloColor, QColor::fromRgba(FixedColors::focusHalo))
    KINORA_CONSTANT_PROPERTY(qreal, touchTargetSize, kMinTouchTarget)
    // The spacing scale.
    KINORA_CONSTANT_PROPERTY(qreal, spacingXS, Spacing::xs)
    KINORA_CONSTANT_PROPERTY(qreal, spacingS, Spacing::s)
    KINORA_CONSTANT_PROPERTY(qreal, spacingM, Spacing::m)
    KINORA_CONSTANT_PROPERTY(qreal, spacingL, Spacing::l)
    KINORA_CONSTANT_PROPERTY(qreal, spacingXL, Spacing::xl)
    KINORA_CONSTANT_PROPERTY(qreal, spacingXXL, Spacing::xxl)
    KINORA_CONSTANT_PROPERTY(qreal, spacingXXXL, Spacing::xxxl)
    // Shared animation lengths (ms) and icon sizes.
    KINORA_CONSTANT_PROPERTY(int, crossFadeDuration, Durations::crossFade)
    KINORA_CONSTANT_PROPERTY(int, expandDuration, Durations::expand)
    KINORA_CONSTANT_PROPERTY(int, pressDuration, Durations::press)
    KINORA_CONSTANT_PROPERTY(qreal, iconSizeS, IconSizes::small)
    KINORA_CONSTANT_PROPERTY(qreal, iconSizeM, IconSizes::medium)
    KINORA_CONSTANT_PROPERTY(qreal, iconSizeL, IconSizes::large)
    // Sizes of one kind of view (ViewSizes): the size at the default text styles, a minimum
    // for a box that holds text.
    /// The module's buttons (300 x 50) unless their screen sizes them.
    KINORA_CONSTANT_PROPERTY(qreal, buttonWidth, ViewSizes::buttonWidth)
    KINORA_CONSTANT_PROPERTY(qreal, buttonHeight, ViewSizes::buttonHeight)
    /// The narrowest the assessment complete dialog's title card gets (220).
    KINORA_CONSTANT_PROPERTY(qreal, completeCardMinWidth, ViewSizes::completeCardMinWidth)
    /// The room under a ready-made workout's picture in the grid, for its name (48).
    KINORA_CONSTANT_PROPERTY(qreal, workoutNameArea, ViewSizes::workoutNameArea)
    /// An answer box of a multiple-choice assessment (80 high).
    KINORA_CONSTANT_PROPERTY(qreal, multipleChoiceAnswerHeight, ViewSizes::multipleChoiceAnswerHeight)
    /// The icon before a session builder question's type (28).
    KINORA_CONSTANT_PROPERTY(qreal, builderTileIconSize, ViewSizes::builderTileIcon)
    /// A session builder answer: time 75 x 75, equipment 140 x 40, body area 350 x 53 (no wider
    /// than the tile), focus 93 x 166.
    KINORA_CONSTANT_PROPERTY(QSizeF, builderAnswerSize, QSizeF(ViewSizes::builderAnswer, ViewSizes::builderAnswer))
    KINORA_CONSTANT_PROPERTY(QSizeF, builderEquipmentAnswerSize,
                             QSizeF(ViewSizes::builderEquipmentWidth, ViewSizes::builderEquipmentHeight))
    KINORA_CONSTANT_PROPERTY(QSizeF, builderBodyAreaAnswerSize,
                             QSizeF(ViewSizes::builderBodyAreaWidth, ViewSizes::builderBodyAreaHeight))
    KINORA_CONSTANT_PROPERTY(QSizeF, builderFocusAnswerSize,
                             QSizeF(ViewSizes::builderFocusWidth, ViewSizes::builderFocusHeight))
    /// The stacked page frame: content from 72, the back button's row from 36, 72 high.
    KINORA_CONSTANT_PROPERTY(qreal, pageContentTop, ViewSizes::pageContentTop)
    KINORA_CONSTANT_PROPERTY(qreal, pageBackRowTop, ViewSizes::pageBackRowTop)
    KINORA_CONSTANT_PROPERTY(qreal, pageBackRowHeight, ViewSizes::pageBackRowHeight)
    /// The space that keeps content clear of a top bar (91).
    KINORA_CONSTANT_PROPERTY(qreal, appBarSpacing, ViewSizes::appBarSpacing)
    /// The dashboard: the column from 64, the sheet from 164 (lower for a taller title), 38 under
    /// the title row.
    KINORA_CONSTANT_PROPERTY(qreal, dashboardContentTop, ViewSizes::dashboardContentTop)
    KINORA_CONSTANT_PROPERTY(qreal, dashboardSheetTop, ViewSizes::dashboardSheetTop)
    KINORA_CONSTANT_PROPERTY(qreal, dashboardTitleGap, ViewSizes::dashboardTitleGap)
    /// The assessments list: the header 40 under the content top, the sheet from 192 (lower for a
    /// taller header).
    KINORA_CONSTANT_PROPERTY(qreal, assessmentsHeaderTop, ViewSizes::assessmentsHeaderTop)
    KINORA_CONSTANT_PROPERTY(qreal, assessmentsSheetTop, ViewSizes::assessmentsSheetTop)
    /// The prescriptions list: the sheet from 200 (lower for a taller header).
    KINORA_CONSTANT_PROPERTY(qreal, prescriptionsSheetTop, ViewSizes::prescriptionsSheetTop)
    /// A prescribed exercise's tile (150, with 6 around it for the shadow), and the least height
    /// of a row of tiles with their names (214).
    KINORA_CONSTANT_PROPERTY(qreal, exerciseTileSize, ViewSizes::exerciseTile)
    KINORA_CONSTANT_PROPERTY(qreal, exerciseTileShadowRoom, ViewSizes::exerciseTileShadowRoom)
    KINORA_CONSTANT_PROPERTY(qreal, exerciseRowHeight, ViewSizes::exerciseRowHeight)
    /// The tallest a player's exercise video gets: 375 in the prescription player, 300 in the
    /// workout player.
    KINORA_CONSTANT_PROPERTY(qreal, prescriptionVideoMaxHeight, ViewSizes::prescriptionVideoMaxHeight)
    KINORA_CONSTANT_PROPERTY(qreal, workoutVideoMaxHeight, ViewSizes::workoutVideoMaxHeight)
    /// A directory entry: 260 x 220 with 2 of margin.
    KINORA_CONSTANT_PROPERTY(QSizeF, directoryEntrySize,
                             QSizeF(ViewSizes::directoryEntryWidth, ViewSizes::directoryEntryHeight))
    KINORA_CONSTANT_PROPERTY(qreal, directoryEntryMargin, ViewSizes::directoryEntryMargin)
    /// The loading placeholders: a grid cell 150, a list row 108 high, a title bar 24 high.
    KINORA_CONSTANT_PROPERTY(qreal, placeholderGridCell, ViewSizes::placeholderGridCell)
    KINORA_CONSTANT_PROPERTY(qreal, placeholderListRow, ViewSizes::placeholderListRow)
    KINORA_CONSTANT_PROPERTY(qreal, placeholderTitleBar, ViewSizes::placeholderTitleBar)
    /// A top bar's icon button (48).
    KINORA_CONSTANT_PROPERTY(qreal, topBarButtonSize, ViewSizes::topBarButton)
    /// The margin on either side of a page's content (24).
    KINORA_CONSTANT_PROPERTY(qreal, pageMargin, ViewSizes::pageMargin)
    /// The directory's logo: 16 high, 59.2 wide.
    KINORA_CONSTANT_PROPERTY(QSizeF, directoryLogoSize,
                             QSizeF(ViewSizes::directoryLogoWidth, ViewSizes::directoryLogoHeight))
    /// A dashboard tile: the round icon (48), 24 above and below its content.
    KINORA_CONSTANT_PROPERTY(qreal, dashboardTileIconSize, ViewSizes::dashboardTileIcon)
    KINORA_CONSTANT_PROPERTY(qreal, dashboardTilePadding, ViewSizes::dashboardTilePadding)
    /// An assessment of the list: 12 around its parts.
    KINORA_CONSTANT_PROPERTY(qreal, assessmentItemPadding, ViewSizes::assessmentItemPadding)
    /// The assessment input's tab: 20 beside and 10 above and below its name, at least 120 wide.
    KINORA_CONSTANT_PROPERTY(qreal, confirmTabHorizontalPadding, ViewSizes::confirmTabHorizontalPadding)
    KINORA_CONSTANT_PROPERTY(qreal, confirmTabVerticalPadding, ViewSizes::confirmTabVerticalPadding)
    KINORA_CONSTANT_PROPERTY(qreal, confirmTabMinWidth, ViewSizes::confirmTabMinWidth)
    /// The failed submission's alert: 40 from the screen's edges, at most 320 wide.
    KINORA_CONSTANT_PROPERTY(qreal, alertMargin, ViewSizes::alertMargin)
    KINORA_CONSTANT_PROPERTY(qreal, alertMaxWidth, ViewSizes::alertMaxWidth)
    /// A body segment's row: the flag's square (26), 16 above and below.
    KINORA_CONSTANT_PROPERTY(qreal, flagSquareSize, ViewSizes::flagSquare)
    KINORA_CONSTANT_PROPERTY(qreal, flagRowPadding, ViewSizes::flagRowPadding)
    /// The session builder's loading title placeholder (240 x 34).
    KINORA_CONSTANT_PROPERTY(QSizeF, builderTitlePlaceholderSize,
                             QSizeF(ViewSizes::builderTitlePlaceholderWidth, ViewSizes::builderTitlePlaceholderHeight))

public:
    static ThemeModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QColor kinoraBeige() const { return base(&ColorTheme::kinoraBeige); }
    QColor kinoraNavy() const { return base(&ColorTheme::kinoraNavy); }
    QColor kinoraBlack() const { return base(&ColorTheme::kinoraBlack); }
    QColor prescriptions() const { return base(&ColorTheme::prescriptions); }
    QColor assessments() const { return base(&ColorTheme::assessments); }
    QColor sessionBuilder() const { return base(&ColorTheme::sessionBuilder); }
    QColor iconsColor() const { return base(&ColorTheme::iconsColor); }

    QColor primary() const { return shown().primary; }
    bool isAppBarTransparent() const { return appBarTransparent_; }
    QColor appBarColor() const { return shown().appBar; }
    QColor appBarForeground() const { return shown().appBarForeground; }
    QColor textColor() const { return shown().text; }
    QString fontFamily() const { return fontFamily_; }
    QFont appBarTitleFont() const { return shown().appBarTitle; }

    QFont displayLarge() const { return shown().fonts[0]; }
    QFont displayMedium() const { return shown().fonts[1]; }
    QFont displaySmall() const { return shown().fonts[2]; }
    QFont headlineLarge() const { return shown().fonts[3]; }
    QFont headlineMedium() const { return shown().fonts[4]; }
    QFont headlineSmall() const { return shown().fonts[5]; }
    QFont titleLarge() const { return shown().fonts[6]; }
    QFont titleMedium() const { return shown().fonts[7]; }
    QFont titleSmall() const { return shown().fonts[8]; }
    QFont bodyLarge() const { return shown().fonts[9]; }
    QFont bodyMedium() const { return shown().fonts[10]; }
    QFont bodySmall() const { return shown().fonts[11]; }
    QFont labelLarge() const { return shown().fonts[12]; }
    QFont labelMedium() const { return shown().fonts[13]; }
    QFont labelSmall() const { return shown().fonts[14]; }

    static QColor red() { return QColor::fromRgba(0xFFF05449); }
    static QColor yellow() { return QColor::fromRgba(0xFFF1E643); }
    static QColor green() { return QColor::fromRgba(0xFF38BFA7); }
    static QColor dividerColor();
    static qreal smallRadius();
    static qreal mediumRadius();
    static qreal bigRadius();

    /// One shade (50, 100, 200, ..., 900) of a named colour of the theme ("assessments").
    Q_INVOKABLE QColor shade(const QString& colorName, int key) const;
    /// `colour`, deepened where needed so that it reaches 4.5:1 on `background` (3:1 with
    /// `large` for large text and shapes).
    Q_INVOKABLE QColor legible(const QColor& colour, const QColor& background, bool large = false) const;
    /// White or black, whichever reads on a fill of `colour` (white labels on host colours that
    /// are too light for them turn black).
    Q_INVOKABLE QColor readableOn(const QColor& colour) const;
    /// The fast-out-slow-in motion curve (cubic Bézier (0.4, 0) (0.2, 1)) at `progress` 0..1, for
    /// animations that run the curve over part of their time.
    Q_INVOKABLE qreal fastOutSlowIn(qreal progress) const;
    /// `colour` at `opacity` 0..1, its own alpha replaced, e.g. `Theme.tint(Theme.assessments, 0.1)`.
    Q_INVOKABLE QColor tint(const QColor& colour, qreal opacity) const;
    /// A text style with another weight (100..900), e.g. `Theme.withWeight(Theme.headlineSmall, 800)`.
    Q_INVOKABLE QFont withWeight(const QFont& font, int weight) const;
    /// A text style drawn in capitals, e.g. `Theme.allUppercase(Theme.labelSmall)`: a text shown
    /// in upper case keeps its ordinary case, so its translation does too.
    Q_INVOKABLE QFont allUppercase(const QFont& font) const;

    /// The QML font of a text style: its family (the application's default font when none),
    /// pixel size (14 when none) and weight.
    static QFont toFont(const TextStyle& style);
    /// The primary colour of a configuration text; the built-in blue when it is no colour.
    static QColor primaryFrom(const std::string& hex);

signals:
    void colorsChanged();
    void configurationChanged();
    void frameColorsChanged();
    void textColorChanged();
    void textStylesChanged();
    void appBarTitleFontChanged();

protected:
    void start() override;

private:
    // Made by `create` only: the engine must not construct it without its context.
    ThemeModel();

    QColor base(ColorSwatch ColorTheme::*field) const {
        return QColor::fromRgba((colors_.*field).value);
    }
    const ThemeLook& shown() const { return transition_.shown(); }
    /// The look that the configuration and the theme holders ask for now.
    ThemeLook target() const;
    /// Shows the target: at once while the first values come in, animated after that.
    void followTarget();
    /// Tells QML of the parts of the shown look that have changed since it was last told.
    void tellShownChanges();

    ColorTheme colors_ = DefaultColors::theme();
    std::array<QFont, 15> fonts_{};
    TextStyle labelMediumStyle_{};
    QColor primary_;
    bool appBarTransparent_ = false;
    QString fontFamily_ = QStringLiteral("Montserrat");
    ThemeTransition transition_;
    ThemeLook told_;
    bool animating_ = false;
};

}  // namespace kinora::qt
