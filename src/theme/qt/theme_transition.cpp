/*
 * Blends one look into another and runs that blend over time. moveTo sets the two ends and starts
 * the animation, whose values from 0 to 1 reach step; step blends the ends, stores the result in
 * shown_ and emits shownChanged when it differs. show sets all three looks at once and leaves the
 * animation stopped.
 */
#include "theme/qt/theme_transition.h"

#include <QEasingCurve>

#include "constants/style_constants.h"

namespace kinora::qt {
namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

QColor lerpColor(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF(), t)),
                            static_cast<float>(mix(from.greenF(), to.greenF(), t)),
                            static_cast<float>(mix(from.blueF(), to.blueF(), t)),
                            static_cast<float>(mix(from.alphaF(), to.alphaF(), t)));
}

QFont lerpFont(const QFont& from, const QFont& to, double t) {
    QFont font = t < 0.5 ? from : to;
    font.setPixelSize(qMax(1, qRound(mix(from.pixelSize(), to.pixelSize(), t))));
    // Rounds to whole hundreds: from 400 to 700 at t = 0.5 the mix is 550, which gives 5.5, then
    // 6, so 600.
    const int weight = qRound(mix(from.weight(), to.weight(), t) / 100) * 100;
    font.setWeight(static_cast<QFont::Weight>(qBound(100, weight, 900)));
    return font;
}

}  // namespace

ThemeLook lerp(const ThemeLook& from, const ThemeLook& to, double t) {
    // The ends are returned as given, so a finished move shows exactly `to`, free of the rounding
    // in the blends.
    if (t <= 0) {
        return from;
    }
    if (t >= 1) {
        return to;
    }
    ThemeLook look{.primary = lerpColor(from.primary, to.primary, t),
                   .appBar = lerpColor(from.appBar, to.appBar, t),
                   .appBarForeground = lerpColor(from.appBarForeground, to.appBarForeground, t),
                   .text = lerpColor(from.text, to.text, t),
                   .fonts = {},
                   .appBarTitle = lerpFont(from.appBarTitle, to.appBarTitle, t)};
    for (std::size_t i = 0; i < look.fonts.size(); ++i) {
        look.fonts[i] = lerpFont(from.fonts[i], to.fonts[i], t);
    }
    return look;
}

ThemeTransition::ThemeTransition(QObject* parent) : QObject(parent) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(Durations::themeChange);
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { step(value.toDouble()); });
}

void ThemeTransition::show(const ThemeLook& look) {
    animation_.stop();
    from_ = look;
    to_ = look;
    if (shown_ != look) {
        shown_ = look;
        emit shownChanged();
    }
}

void ThemeTransition::moveTo(const ThemeLook& look) {
    // Compared with the target, not with shown_, so asking again for the look already under way
    // does not restart the move.
    if (look == to_) {
        return;
    }
    animation_.stop();
    // Taken before the start, so an interrupted move goes on from the blend on screen without a
    // jump.
    from_ = shown_;
    to_ = look;
    animation_.start();
}

void ThemeTransition::step(double t) {
    ThemeLook next = lerp(from_, to_, t);
    if (next != shown_) {
        shown_ = std::move(next);
        emit shownChanged();
    }
}

}  // namespace kinora::qt
