/*
 * Checks the contrast ratio of colour pairs and the two helpers that choose a legible colour. The
 * first test pins the ratio itself to within 0.01, and the second uses that ratio to judge
 * adjusted colours. The third expects exact black or white.
 */
#include <gtest/gtest.h>

#include "theme/contrast.h"

namespace {

using kinora::Argb;
using kinora::contrastRatio;
using kinora::legibleOn;
using kinora::readableOn;

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        Argb first;
        Argb second;
        double ratio;
    };
    // In the last row, black at alpha 0x80 over white leaves a grey near 127 with a luminance of
    // about 0.212, so the ratio is 1.05 / 0.262, or 4.00.
    const Case cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0},
        {0xFFFFFFFF, 0xFFFFFFFF, 1.0},
        {0xFF3E66B9, 0xFFFFFFFF, 5.52},  // the default assessments blue on white
        {0xFFFFFFFF, 0xFF757575, 4.61},  // white on the disabled grey
        {0xFFFFFFFF, 0xFFE0E0E0, 1.32},  // white on the old disabled grey
        {0x80000000, 0xFFFFFFFF, 4.00},  // translucent black counts as drawn over white
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01) << std::hex << c.first << " on " << c.second;
        EXPECT_NEAR(contrastRatio(c.second, c.first), c.ratio, 0.01) << "symmetric";
    }
}

TEST(Contrast, LegibleKeepsAReadableColourAndDeepensAPaleOne) {
    EXPECT_EQ(legibleOn(0xFF3E66B9, 0xFFFFFFFF), 0xFF3E66B9u);

    const Argb paleYellow = 0xFFF1E643;
    // No minimum is passed, so the result must reach 4.5 by default; the last call of this test
    // asks for 3.0 instead.
    const Argb deepened = legibleOn(paleYellow, 0xFFFFFFFF);
    EXPECT_NE(deepened, paleYellow);
    EXPECT_GE(contrastRatio(deepened, 0xFFFFFFFF), 4.5);
    // Compares the red byte with the blue one: the pale yellow starts at F1 against 43, and
    // darkening must not reverse that order.
    EXPECT_GE((deepened >> 16) & 0xFF, (deepened >> 0) & 0xFF) << "it stays a yellow, only darker";

    const Argb onDark = legibleOn(0xFF172957, 0xFF000000);
    EXPECT_GE(contrastRatio(onDark, 0xFF000000), 4.5) << "on a dark background it lightens";
    EXPECT_GE(contrastRatio(legibleOn(0xFFF1E643, 0xFFFFFFFF, 3.0), 0xFFFFFFFF), 3.0);
}

TEST(Contrast, ReadableOnAFillIsWhiteUnlessTheFillIsTooLight) {
    EXPECT_EQ(readableOn(0xFF3E66B9), 0xFFFFFFFFu);
    // White on this grey has a ratio of 4.61 in the table above, just over 4.5, so white is kept.
    EXPECT_EQ(readableOn(0xFF757575), 0xFFFFFFFFu);
    EXPECT_EQ(readableOn(0xFFF1E643), 0xFF000000u);
}

}  // namespace
