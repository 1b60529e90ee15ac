/*
 * Loads a small QML item whose properties mirror the theme and compares them from C++, first with
 * nothing configured and then after a host message has been parsed and put into the store. Values
 * come back by property name, so a check covers the QML binding as well as the colour or font
 * behind it. The fixture loads the view before the test body runs, so a message sent by a test
 * changes a theme that is already on screen, and the view is settled before the next read.
 */
#include <QFont>
#include <QFontDatabase>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include "persistence/module_keys_manager.h"
#include "view_harness.h"

namespace kinora::testing {
namespace {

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
    // A fatal failure here makes GoogleTest skip the test body, so the reads below can count on a
    // loaded root.
    void SetUp() override { ASSERT_NE(view.load(QString::fromLatin1(kThemeProbe)), nullptr); }
    // A name the probe lacks yields an invalid QVariant, which converts to a default colour, font
    // or 0, so a typo shows up as a failed comparison and not as a compile error.
    QVariant read(const char* name) {
        return QQmlProperty::read(view.root(), QString::fromLatin1(name));
    }
    QColor color(const char* name) { return read(name).value<QColor>(); }
    QFont font(const char* name) { return read(name).value<QFont>(); }
    void configure(const std::string& message) {
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(parseModuleKeysMessage(message));
        view.settle();
    }

    ViewHarness view;
};

TEST_F(ThemeView, StartsWithTheBuiltInThemeAndTheMontserratFaces) {
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF3E66B9));
    EXPECT_EQ(color("navy"), QColor::fromRgba(0xFF172957));
    // QColor stores 16 bits per channel and == compares them. An alpha of 0.1 is 25.5 out of 255,
    // so no 8-bit alpha given to fromRgba could match it.
    EXPECT_EQ(color("navyTint"), QColor::fromRgbF(0x17 / 255.0F, 0x29 / 255.0F, 0x57 / 255.0F, 0.1F));
    EXPECT_EQ(color("body"), QColor::fromRgba(0xFF4F4F4F));
    EXPECT_EQ(color("appBar"), QColor::fromRgba(0xFF3E66B9));
    EXPECT_EQ(color("appBarForeground"), QColor(Qt::white));
    EXPECT_EQ(color("red"), QColor::fromRgba(0xFFF05449));
    // The leading 0x80 is the alpha, 128 of 255, so the divider is about half opaque.
    EXPECT_EQ(color("divider"), QColor::fromRgba(0x80E0E0E0));
    EXPECT_DOUBLE_EQ(read("bigRadius").toDouble(), 50);

    const QFont display = font("displayMedium");
    EXPECT_EQ(display.family(), QStringLiteral("Montserrat"));
    EXPECT_EQ(display.pixelSize(), 42);
    EXPECT_EQ(display.weight(), QFont::Bold);
    // family() only returns the name that was asked for, so the database is queried to prove that
    // the face is really registered.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Montserrat")));
}

TEST_F(ThemeView, FollowsTheHostConfiguration) {
    configure(R"({"apiKey": "k", "userId": "u", "primaryColor": "#112233", "isAppBarTransparent": true,
                  "fontFamily": "Serif",
                  "theme": {"colors": {"kinora_navy": "#000000"},
                            "text_styles": {"body_large": {"size": 20}}}})");
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF112233));
    EXPECT_EQ(color("appBar").alpha(), 0);
    // The foreground was white on the opaque bar and takes the primary colour once the bar is
    // transparent.
    EXPECT_EQ(color("appBarForeground"), QColor::fromRgba(0xFF112233));
    EXPECT_EQ(color("navy"), QColor::fromRgba(0xFF000000));
    EXPECT_EQ(color("navyTint"), QColor::fromRgbF(0, 0, 0, 0.1F)) << "a tint follows its colour";
    EXPECT_EQ(color("body"), QColor::fromRgba(0xFF4F4F4F)) << "colours the host left out keep their defaults";
    EXPECT_EQ(font("bodyLarge").pixelSize(), 20);
    EXPECT_EQ(font("bodyLarge").weight(), QFont::Normal);
    EXPECT_NE(font("bodyLarge").family(), QStringLiteral("Montserrat")) << "a host style replaces the default";
    EXPECT_EQ(font("appBarTitle").family(), QStringLiteral("Serif"));
    EXPECT_EQ(font("appBarTitle").pixelSize(), 12);
}

TEST_F(ThemeView, AMalformedPrimaryColourFallsBackToTheBuiltInBlue) {
    configure(R"({"apiKey": "k", "userId": "u", "primaryColor": "not a colour"})");
    EXPECT_EQ(color("primary"), QColor::fromRgba(0xFF3E66B9));
}

}  // namespace
}  // namespace kinora::testing
