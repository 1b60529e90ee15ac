#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>

#include <array>

namespace kinora::qt {

/// The part of the theme that a theme change animates: the app frame's theme, that is the
/// primary colour and the top bar's colours made from it, the colour of body and display text,
/// the fifteen text styles and the top bar title's style. The palette's named colours, which
/// screens read for themselves, change at once.
struct ThemeLook {
    QColor primary;
    QColor appBar;
    QColor appBarForeground;
    QColor text;
    std::array<QFont, 15> fonts{};
    QFont appBarTitle;

    bool operator==(const ThemeLook&) const = default;
};

/// The look at `t` (0 to 1) of the way from `from` to `to`: colours channel by channel, text
/// sizes in between and weights to the nearest hundred; a style's family and everything else of
/// it switch half-way.
ThemeLook lerp(const ThemeLook& from, const ThemeLook& to, double t);

/// Shows a ThemeLook and moves it to the next one linearly over Durations::themeChange, on Qt's
/// animation clock (the screen's frames).
class ThemeTransition final : public QObject {
    Q_OBJECT

public:
    explicit ThemeTransition(QObject* parent = nullptr);

    const ThemeLook& shown() const { return shown_; }
    /// Shows `look` at once (the first look, or one with nothing to animate from).
    void show(const ThemeLook& look);
    /// Moves from what is shown now to `look`; a change while moving starts again from there.
    void moveTo(const ThemeLook& look);

signals:
    /// `shown` has changed (at every frame of a move).
    void shownChanged();

private:
    void step(double t);

    QVariantAnimation animation_;
    ThemeLook from_;
    ThemeLook to_;
    ThemeLook shown_;
};

}  // namespace kinora::qt
