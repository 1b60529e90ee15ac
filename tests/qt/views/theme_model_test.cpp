/*
 * Checks the theme as QML sees it: a probe item binds values of `Theme` to its own properties, and
 * the tests read those back. Host messages are parsed and given to the module keys notifier in the
 * view's store, the way a configuration arrives. With the probe already loaded, the primary and
 * body colours and the body font move to their new values over 200 ms, while a palette colour
 * switches at once. The animation clock decides which moment of that change a test looks at. A
 * configuration given before the load is shown without any change to watch.
 */
#include <QFont>
#include <QFontDatabase>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>

#include "animation_clock.h"
#include "persistence/module_keys_manager.h"
#include "view_harness.h"

namespace kinora::testing {
namespace {

using namespace std::chrono_literals;

/// A view that reads the theme, so tests see what QML sees.
const char* const kThemeProbe = R"(
    import QtQuick
    import Kinora
    Item {
        property color primary: Theme.primary
        property color navy: Theme.kinoraNavy
        property color navyTint: Theme.tint(Theme.kinoraNavy, 0.1)
        property color body: Theme.bodyColor
        property color appBar: Theme.appBarColor
        property color appBarForeground: Theme.appBarForeground
        property font displayMedium: Theme.displayMedium
        property font bodyLarge: Theme.bodyLarge
        property font appBarTitle: Theme.appBarTitleFont
        property color red: Theme.red
        property color divider: Theme.dividerColor
        property real bigRadius: Theme.bigRadius
    }
)";

class ThemeView : public ::testing::Test {
protected:
    // The probe is loaded before any test configures, so every test of this fixture begins on the
    // built-in theme and a change has something to start from. A failed load here keeps the test
    // body from running.
    void SetUp() override { ASSERT_NE(view.load(QString::fromLatin1(kThemeProbe)), nullptr); }
    QVariant read(const char* name) {
        // Looks the property up by name at run time. An unknown name gives an invalid variant,
        // which turns into a default colour or font, so a name must match the probe's spelling.
        return QQmlProperty::read(view.root(), QString::fromLatin1(name));
    }
    QColor color(const char* name) { return read(name).value<QColor>(); }
    QFont font(const char* name) { return read(name).value<QFont>(); }
    // Leaves the animation clock where it is, so animated values still show the old theme on
    // return. Use `configureAndWait` to see the final ones.
    void configure(const std::string& message) {
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(parseModuleKeysMessage(message));
        view.settle();
    }
    /// Configures and lets the theme change run to its end.
    void configureAndWait(const std::string& message) {
        configure(message);
        clock.advance(200ms);
    }

    // Declared before the view, so it is there before the harness is built and goes only after the
    // harness is gone.
    AnimationClock clock;
    ViewHarness view;
};

TEST_F(ThemeView, StartsWithTheBuiltInThemeAndTheMontserratFaces) {
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF3E66B9));
    EXPECT_EQ(color("navy"), QColor::fromRgba(0xFF172957));
    // The expected tint is built from fractions because an alpha of 0.1 is 25.5 of 255, which an
    // eight-bit colour value cannot hold exactly.
    EXPECT_EQ(color("navyTint"), QColor::fromRgbF(0x17 / 255.0F, 0x29 / 255.0F, 0x57 / 255.0F, 0.1F));
    EXPECT_EQ(color("body"), QColor::fromRgba(0xFF4F4F4F));
    EXPECT_EQ(color("appBar"), QColor::fromRgba(0xFF3E66B9));
    EXPECT_EQ(color("appBarForeground"), QColor(Qt::white));
    EXPECT_EQ(color("red"), QColor::fromRgba(0xFFF05449));
    // The alpha comes first in these values: 0x80 is 128 of 255, about half transparent.
    EXPECT_EQ(color("divider"), QColor::fromRgba(0x80E0E0E0));
    EXPECT_DOUBLE_EQ(read("bigRadius").toDouble(), 50);

    const QFont display = font("displayMedium");
    EXPECT_EQ(display.family(), QStringLiteral("Montserrat"));
    EXPECT_EQ(display.pixelSize(), 42);
    EXPECT_EQ(display.weight(), QFont::Bold);
    // A font reports the family it was asked for even when that family is not installed, so the
    // database is asked as well.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Montserrat")));
}

TEST_F(ThemeView, FollowsTheHostConfiguration) {
    configureAndWait(R"({"apiKey": "k", "userId": "u", "primaryColor": "#112233", "isAppBarTransparent": true,
                  "fontFamily": "Serif",
                  "theme": {"colors": {"kinora_navy": "#000000"},
                            "text_styles": {"body_large": {"size": 20}}}})");
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF112233));
    // The transparent bar loses its fill, and its foreground goes from white to the host's primary
    // colour.
    EXPECT_EQ(color("appBar").alpha(), 0);
    EXPECT_EQ(color("appBarForeground"), QColor::fromRgba(0xFF112233));
    EXPECT_EQ(color("navy"), QColor::fromRgba(0xFF000000));
    EXPECT_EQ(color("navyTint"), QColor::fromRgbF(0, 0, 0, 0.1F)) << "a tint follows its colour";
    EXPECT_EQ(color("body"), QColor::fromRgba(0xFF4F4F4F)) << "colours the host left out keep their defaults";
    EXPECT_EQ(font("bodyLarge").pixelSize(), 20);
    // The host gave only a size, and the style has normal weight and no longer the Montserrat
    // family: a host style is taken whole, not merged into the default.
    EXPECT_EQ(font("bodyLarge").weight(), QFont::Normal);
    EXPECT_NE(font("bodyLarge").family(), QStringLiteral("Montserrat")) << "a host style replaces the default";
    EXPECT_EQ(font("appBarTitle").family(), QStringLiteral("Serif"));
    EXPECT_EQ(font("appBarTitle").pixelSize(), 12);
}

TEST_F(ThemeView, AChangeAnimatesTheFramesThemeLinearlyOver200MsAndThePaletteAtOnce) {
    configure(R"({"apiKey": "k", "userId": "u", "primaryColor": "#1E46B9",
                  "theme": {"colors": {"kinora_black": "#0F0F0F", "kinora_navy": "#000000"},
                            "text_styles": {"body_large": {"font": "Montserrat", "size": 22, "weight": 800}}}})");
    // Linear steps from the old value to the new. Halfway, the red of the primary colour goes from
    // 0x3E towards 0x1E and stands at 0x2E, the size from 14 to 22 stands at 18, and the weight
    // from 400 to 800 at 600. The differences all divide by four, so the quarter points need no
    // rounding.
    const struct {
        // Counted from the previous step, not from the change: the rows look at 0, 100, 150, 200
        // and 700 ms. The last one shows that the values stay put after the end.
        std::chrono::milliseconds after;
        QRgb primary;
        QRgb body;
        int bodySize;
        int bodyWeight;
    } steps[] = {
        {0ms, 0xFF3E66B9, 0xFF4F4F4F, 14, 400},
        {100ms, 0xFF2E56B9, 0xFF2F2F2F, 18, 600},
        {50ms, 0xFF264EB9, 0xFF1F1F1F, 20, 700},  // 150 ms in: three quarters of the way
        {50ms, 0xFF1E46B9, 0xFF0F0F0F, 22, 800},
        {500ms, 0xFF1E46B9, 0xFF0F0F0F, 22, 800},
    };
    for (const auto& step : steps) {
        clock.advance(step.after);
        SCOPED_TRACE(QColor(step.primary).name().toStdString());
        EXPECT_EQ(color("primary").rgba(), step.primary);
        EXPECT_EQ(color("appBar").rgba(), step.primary) << "the top bar's colour is the primary colour";
        EXPECT_EQ(color("body").rgba(), step.body);
        EXPECT_EQ(font("bodyLarge").pixelSize(), step.bodySize);
        EXPECT_EQ(font("bodyLarge").weight(), step.bodyWeight);
        EXPECT_EQ(color("navy"), QColor(Qt::black)) << "a colour that screens read from the palette switches at once";
    }
}

// Stands outside the fixture because `SetUp` there loads the probe first; here the store has to
// hold the host's theme before any view exists.
TEST(ThemeViewCreatedLate, ShowsTheThemeThatIsThereAtOnce) {
    AnimationClock clock;
    ViewHarness view;
    view.store().notifier(moduleKeysManagerProvider)
        .updateModuleKeys(parseModuleKeysMessage(R"({"apiKey": "k", "userId": "u", "primaryColor": "#112233"})"));
    ASSERT_NE(view.load(QString::fromLatin1(kThemeProbe)), nullptr);
    EXPECT_EQ(QQmlProperty::read(view.root(), QStringLiteral("primary")).value<QColor>(), QColor::fromRgba(0xFF112233))
        << "nothing to animate from: the first views show the host's theme";
}

TEST_F(ThemeView, AMalformedPrimaryColourFallsBackToTheBuiltInBlue) {
    configure(R"({"apiKey": "k", "userId": "u", "primaryColor": "not a colour"})");
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF3E66B9));
}

}  // namespace
}  // namespace kinora::testing
