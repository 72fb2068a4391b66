// Driving a tutorial's stepped pages, with the checks of nuclide symbols and
// arrows that several tutorials draw.
#pragma once

#include "support/stepped_page_test.h"

using TutorialPageTest = SteppedPageTest;

// The three labels of a nuclide symbol: symbol, atomic number, mass number,
// the numbers ending at the symbol's left edge.
inline void expectNuclide(const forms::ControlArray<forms::Label>& n, const char* symbol, const char* atomic,
                          const char* mass, forms::Colour colour)
{
    ASSERT_GE(n.Count(), 3);
    EXPECT_EQ(n[0].Caption(), QString::fromUtf8(symbol));
    EXPECT_EQ(n[1].Caption(), QString::fromUtf8(atomic));
    EXPECT_EQ(n[2].Caption(), QString::fromUtf8(mass));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(n[i].Visible()) << i;
        EXPECT_EQ(n[i].ForeColor(), colour) << i;
    }
    EXPECT_NEAR(n[1].Left() + n[1].Width(), n[0].Left(), 0.5);
    EXPECT_NEAR(n[2].Left() + n[2].Width(), n[0].Left(), 0.5);
}

inline bool arrowShown(const forms::ControlArray<forms::Line>& lines, int first)
{
    return lines[first].Visible() && lines[first + 1].Visible() && lines[first + 2].Visible();
}
