/*
 * Checks how colours and text styles are read from a host's message and what is left when parts of
 * it are missing or malformed. The first tests cover plain conversions from text to colour and
 * from colour to shades. The fixture then sends a JSON message through the module keys notifier,
 * lets the loop run, and the tests read the theme providers that depend on it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "constants/style_constants.h"
#include "core/async/virtual_event_loop.h"
#include "persistence/module_keys_manager.h"
#include "theme/color_theme.h"
#include "theme/text_theme.h"

namespace kinora {
namespace {

TEST(FromHex, ReadsSixAndEightDigitColoursWithOrWithoutHash) {
    // Six digits get the opaque alpha FF, eight bring their own. A shorter text is read as a plain
    // number, so "#FFF" becomes 0x00000FFF with alpha zero.
    const std::vector<std::pair<std::string, Argb>> cases{
        {"#3E66B9", 0xFF3E66B9}, {"3E66B9", 0xFF3E66B9}, {"#803E66B9", 0x803E66B9},
        {"#FFF", 0x00000FFF},    {"#112233", 0xFF112233}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(fromHex(text), expected) << text;
    }
    for (const char* bad : {"", "#", "zz1122", "#12345G", "#1122334455"}) {
        EXPECT_THROW(fromHex(bad), std::invalid_argument) << bad;
    }
}

TEST(ColorSwatch, ShadesGoFromLightToDarkAroundTheColour) {
    const ColorSwatch swatch = toColorSwatch(0xFF3E66B9);
    EXPECT_EQ(swatch.value, 0xFF3E66B9u);
    // The light end lies 45 % of the way to white in each channel: 0x3E is 62, and 62 + 0.45 × 193
    // is about 149, or 0x95. The dark end is 60 % of each channel: 62 × 0.6 is about 37, or 0x25.
    EXPECT_EQ(swatch.shade(50), 0xFF95ABD9u);
    EXPECT_EQ(swatch.shade(500), 0xFF3E66B9u);
    EXPECT_EQ(swatch.shade(900), 0xFF253D6Fu);
    EXPECT_EQ(toColorSwatch(0x803E66B9).value, 0x803E66B9u) << "the base keeps its alpha";
}

TEST(StyleConstants, DividerIsHalfTransparentGrey) { EXPECT_EQ(dividerColor, 0x80E0E0E0u); }

class ThemeTest : public ::testing::Test {
protected:
    // The argument is spliced into the message unquoted, so it must be a complete JSON value.
    // Running the loop afterwards lets work queued by the update finish before a test reads a
    // provider.
    void configure(const std::string& theme) {
        store.notifier(moduleKeysManagerProvider)
            .updateModuleKeys(parseModuleKeysMessage(R"({"apiKey":"k","userId":"u","theme":)" + theme + "}"));
        loop.runPending();
    }
    VirtualEventLoop loop;
    // Built on the loop, so it has to be declared after it and is destroyed before it.
    Store store{loop};
};

TEST_F(ThemeTest, HostColoursReplaceOnlyTheirEntriesAndMalformedOnesKeepTheDefault) {
    // Reading here builds the theme before any message exists, so the later read also shows that
    // it follows an update.
    EXPECT_EQ(store.read(colorThemeNotifierProvider), DefaultColors::theme());
    configure(R"({"colors":{"assessments":"#000000","kinora_navy":"navy","prescriptions":12}})");
    const ColorTheme theme = store.read(colorThemeNotifierProvider);
    EXPECT_EQ(theme.assessments.value, 0xFF000000u);
    EXPECT_EQ(theme.kinoraNavy.value, DefaultColors::kinoraNavy);
    EXPECT_EQ(theme.prescriptions.value, DefaultColors::prescriptions);
    EXPECT_EQ(theme.kinoraBeige.value, DefaultColors::kinoraBeige);
}

TEST_F(ThemeTest, AHostTextStyleReplacesTheDefaultAsAWhole) {
    configure(R"({"text_styles":{
        "body_large":{"size":20},
        "title_large":{"weight":450,"font":"Inter"},
        "title_small":{"weight":700},
        "label_small":{"size":14.5},
        "label_large":"big"}})");
    const TextStyles styles = store.read(textThemeNotifierProvider);
    // Fields the host leaves out are not filled from the default style: with only a size sent, the
    // font is empty and the weight is 400. A sent weight of 450 also ends up as 400.
    EXPECT_EQ(styles.bodyLarge, (TextStyle{std::nullopt, 400, 20.0}));
    EXPECT_EQ(styles.titleLarge, (TextStyle{"Inter", 400, std::nullopt}));
    EXPECT_EQ(styles.titleSmall.weight, 700);
    EXPECT_EQ(styles.labelSmall, TextStyles{}.labelSmall) << "a real size is malformed";
    EXPECT_EQ(styles.labelLarge, TextStyles{}.labelLarge) << "not an object";
    EXPECT_EQ(styles.headlineLarge, (TextStyle{"Montserrat", 800, 28.0}));
}

TEST_F(ThemeTest, AMessageWithoutThemeFallsBackToTheDefaults) {
    // Both themes are moved off their defaults first; otherwise the final checks would pass even
    // if the second message changed nothing.
    configure(R"({"colors":{"assessments":"#000000"},"text_styles":{"body_large":{"size":20}}})");
    store.notifier(moduleKeysManagerProvider)
        .updateModuleKeys(parseModuleKeysMessage(R"({"apiKey":"k","userId":"u"})"));
    loop.runPending();
    EXPECT_EQ(store.read(colorThemeNotifierProvider), DefaultColors::theme());
    EXPECT_EQ(store.read(textThemeNotifierProvider), TextStyles{});
}

}  // namespace
}  // namespace kinora
