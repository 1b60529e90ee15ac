#pragma once

#include "constants/argb.h"

namespace kinora {

/// Corner radii of the rounded shapes that the screens share.
inline constexpr double kSmallBorderRadiusCircular = 10;
inline constexpr double kMediumBorderRadiusCircular = 20;
inline constexpr double kBigBorderRadiusCircular = 50;

/// 0xFFE0E0E0 at half opacity.
inline constexpr Argb dividerColor = 0x80E0E0E0;

/// The spacing scale: every gap, margin and padding of the views is one of these.
struct Spacing {
    static constexpr double xs = 4;
    static constexpr double s = 8;
    static constexpr double m = 12;
    static constexpr double l = 16;
    static constexpr double xl = 24;
    static constexpr double xxl = 32;
    static constexpr double xxxl = 48;
};

/// Lengths in milliseconds of the animations that several views share.
struct Durations {
    /// One view fading out while another fades in where it was (a player's instructions and its
    /// controls, the countdown and its gap).
    static constexpr int crossFade = 500;
    /// A tile or a panel opening and closing.
    static constexpr int expand = 200;
    /// The pressed shade of a tappable surface fading in and out.
    static constexpr int press = 150;
    /// The theme moving to the host's new colours and text styles (linear).
    static constexpr int themeChange = 200;
};

/// Sizes of the icons that several views share.
struct IconSizes {
    /// An icon beside a short label.
    static constexpr double small = 16;
    /// The icon of a list row or of a fact.
    static constexpr double medium = 24;
    /// A round icon button, and the status icon of an expansion panel.
    static constexpr double large = 35;
};

/// Sizes that belong to one kind of view, at the default text styles. A box that holds text is
/// at least this high and grows with its text under a larger style.
struct ViewSizes {
    /// The margin on either side of a page's content, between the screen's edges and its rows
    /// (the dashboard and the ready-made workouts keep to `Spacing::l` instead).
    static constexpr double pageMargin = 24;
    /// The module's raised and flat buttons.
    static constexpr double buttonWidth = 300;
    static constexpr double buttonHeight = 50;
    /// The narrowest the assessment complete dialog's title card gets.
    static constexpr double completeCardMinWidth = 220;
    /// The room under a ready-made workout's picture in the grid, for its name.
    static constexpr double workoutNameArea = 48;
    /// An answer box of a multiple-choice assessment.
    static constexpr double multipleChoiceAnswerHeight = 80;
    /// The icon before a session builder question's type.
    static constexpr double builderTileIcon = 28;
    /// The answer boxes of the session builder's questions, by question.
    static constexpr double builderAnswer = 75;
    static constexpr double builderEquipmentWidth = 140;
    static constexpr double builderEquipmentHeight = 40;
    static constexpr double builderBodyAreaWidth = 350;
    static constexpr double builderBodyAreaHeight = 53;
    static constexpr double builderFocusWidth = 93;
    static constexpr double builderFocusHeight = 166;

    /// The stacked page frame: its content starts this far down, and the row of its back button
    /// lies from `pageBackRowTop`, `pageBackRowHeight` high.
    static constexpr double pageContentTop = 72;
    static constexpr double pageBackRowTop = 36;
    static constexpr double pageBackRowHeight = 72;
    /// The empty space that keeps content clear of a top bar.
    static constexpr double appBarSpacing = 91;
    /// The dashboard: its scrolling column starts this far down and its sheet at
    /// `dashboardSheetTop`, lower when the title needs the room; the gap under the title row.
    static constexpr double dashboardContentTop = 64;
    static constexpr double dashboardSheetTop = 164;
    static constexpr double dashboardTitleGap = 38;
    /// The assessments list: its header starts this far under the page's content top, and its
    /// sheet at `assessmentsSheetTop`, lower when the header needs the room.
    static constexpr double assessmentsHeaderTop = 40;
    static constexpr double assessmentsSheetTop = 192;
    /// The prescriptions list and its loading view: the sheet's top, lower when the header needs
    /// the room.
    static constexpr double prescriptionsSheetTop = 200;
    /// A prescribed exercise's square tile, with room around it for its shadow, and the least
    /// height of a row of tiles with their names.
    static constexpr double exerciseTile = 150;
    static constexpr double exerciseTileShadowRoom = 6;
    static constexpr double exerciseRowHeight = 214;
    /// The tallest a player's exercise video gets, in the prescription and the workout player.
    static constexpr double prescriptionVideoMaxHeight = 375;
    static constexpr double workoutVideoMaxHeight = 300;
    /// A directory entry's panel, drawn with 2 units of margin around it.
    static constexpr double directoryEntryWidth = 260;
    static constexpr double directoryEntryHeight = 220;
    static constexpr double directoryEntryMargin = 2;
    /// The loading placeholders' shapes: a grid cell, a list row and a title bar.
    static constexpr double placeholderGridCell = 150;
    static constexpr double placeholderListRow = 108;
    static constexpr double placeholderTitleBar = 24;
    /// A top bar's icon button: the square it takes.
    static constexpr double topBarButton = 48;
    /// The white logo in the directory's top bar: this high, as wide as its picture's 74 : 20.
    static constexpr double directoryLogoHeight = 16;
    static constexpr double directoryLogoWidth = directoryLogoHeight * 74 / 20;
    /// A dashboard tile: the round icon, and the room above and below the taller of the icon and
    /// the texts.
    static constexpr double dashboardTileIcon = 48;
    static constexpr double dashboardTilePadding = Spacing::xl;
    /// An assessment of the list: the room around its thumbnail, texts and mark.
    static constexpr double assessmentItemPadding = Spacing::m;
    /// The assessment input's tab above its sheet: the room beside and above its name, and the
    /// narrowest it gets.
    static constexpr double confirmTabHorizontalPadding = 20;
    static constexpr double confirmTabVerticalPadding = 10;
    static constexpr double confirmTabMinWidth = 120;
    /// The alert after a failed submission: at least this far from either edge of the screen,
    /// and no wider than `alertMaxWidth`.
    static constexpr double alertMargin = 40;
    static constexpr double alertMaxWidth = 320;
    /// A body segment's row on the health score: the flag's square, and the room above and below
    /// the taller of it and the label.
    static constexpr double flagSquare = 26;
    static constexpr double flagRowPadding = Spacing::l;
    /// The session builder's loading view: the placeholder of its title.
    static constexpr double builderTitlePlaceholderWidth = 240;
    static constexpr double builderTitlePlaceholderHeight = 34;
};

/// The fixed colours that the views share (the host's palette has no say in these).
struct FixedColors {
    /// Every other panel of a list of flags.
    static constexpr Argb flagPanel = 0xFFF5F1EB;
    /// The lower shadow that lights a flag square from above.
    static constexpr Argb flagShadow = 0xFF9E9E9E;
    /// The sheet of the stacked page frame and the footer.
    static constexpr Argb sheet = 0xFFFCFBFB;
    /// The filled check marks (answered assessment, open panel, checked box).
    static constexpr Argb checkGreen = 0xFF43BE4D;
    /// The soft drop shadow of panels and buttons.
    static constexpr Argb shadow = 0x29000000;
    /// A fainter shadow under text.
    static constexpr Argb textShadow = 0x1A000000;
    /// Touch feedback over a surface.
    static constexpr Argb ink = 0x1F000000;
    /// Touch feedback over a dark surface.
    static constexpr Argb inkLight = 0x33FFFFFF;
    /// The backdrop behind modal dialogs.
    static constexpr Argb scrim = 0x80000000;
    /// The splash of the expandable tiles.
    static constexpr Argb splash = 0xFFEEEEEE;
    /// The line joining the instruction nodes.
    static constexpr Argb timeline = 0xFF707070;
    /// The inactive part of the slider track.
    static constexpr Argb sliderTrack = 0xFFF6E0A6;
    /// The loading placeholders' shimmer.
    static constexpr Argb shimmerBase = 0xFFE0E0E0;
    static constexpr Argb shimmerHighlight = 0xFFF5F5F5;
    /// A disabled button: mid grey, so its white label keeps 4.5:1.
    static constexpr Argb disabled = 0xFF757575;
    /// The keyboard focus ring: a dark line inside a white one, so that one of the two stands
    /// out at 3:1 or more on any colour around the focused control.
    static constexpr Argb focusRing = 0xFF101820;
    static constexpr Argb focusHalo = 0xFFFFFFFF;
};

/// The least area, in units, that takes a finger's tap on a control, however small it is drawn.
inline constexpr double kMinTouchTarget = 44;

}  // namespace kinora
