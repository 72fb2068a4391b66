/*
 * Checks the palette's contrast ratios against fixed figures, and its text and word colours
 * against both expected values and the MinTextContrast floor.
 */
#include <gtest/gtest.h>

#include "shell/model/contrast.h"

using namespace palette;

TEST(Contrast, RatiosOfThePagesColours)
{
    struct Case {
        // Red sits in the low byte, so 0xFF0000 is blue: on black, (0.0722 + 0.05) / 0.05 gives
        // 2.44.
        forms::Colour a, b;
        double ratio;
    };
    // The two lit table colours white cannot be read on, and pure blue on
    // the black page.
    const Case cases[] = {{0xFFFFFF, 0x000000, 21.0}, {0xFFFFFF, 0x00FFFF, 1.07}, {0xFFFFFF, 0x00FF00, 1.37},
                          {0xFF0000, 0x000000, 2.44}, {0x000000, 0xFF0000, 2.44}, {0x808080, 0x808080, 1.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
}

TEST(Contrast, TextIsWhiteUnlessWhiteWouldNotRead)
{
    // On red, 0x0000FF, white reaches just under 4.0 and black about 5.25, yet white is expected:
    // picking the higher ratio would fail.
    const std::pair<forms::Colour, forms::Colour> cases[] = {
        {0x00FFFF, 0x000000}, {0x00FF00, 0x000000}, {0xFF0000, 0xFFFFFF}, {0x000080, 0xFFFFFF}, {0x0000FF, 0xFFFFFF}};
    for (auto [back, text] : cases) {
        EXPECT_EQ(textColourOn(back), text) << std::hex << back;
        EXPECT_GE(contrastRatio(textColourOn(back), back), MinTextContrast) << std::hex << back;
    }
}

TEST(Contrast, WordsInAPiecesBlueReadOnTheBlackPage)
{
    EXPECT_EQ(wordColourOnBlack(Blue), BrightBlue);
    // The equality above would still pass if BrightBlue itself were too dark.
    EXPECT_GE(contrastRatio(wordColourOnBlack(Blue), Black), MinTextContrast);
    for (forms::Colour c : {Red, Green, Yellow, Magenta, Salmon})
        EXPECT_EQ(wordColourOnBlack(c), c);
}
