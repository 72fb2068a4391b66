// Gaps in captions: found where the label draws them, on every line and in
// every alignment, so a picture placed there stands between the words.
#include <gtest/gtest.h>

#include "chemtext/gaps.h"
#include "shell/page_design.h"

using namespace forms;

namespace {

// Smallest page the gap tests need: a caption label and the picture that is to stand in one of its
// gaps.
class GapPage : public Form {
public:
    GapPage() : Form(QStringLiteral("GapPage")) {}
    Label Sentence{this, "Sentence"};
    Image Letter{this, "Letter"};
};

// Gap rectangles are in twips but text is measured in pixels, so one side must be converted before
// comparing.
double px(double twips) { return twips / kTwipsPerPixel; }

} // namespace

TEST(Gaps, AGapStandsWhereItsBlanksAreDrawnInEachAlignment)
{
    GapPage page;
    const QString caption = QStringLiteral("An     -particle is a helium nucleus.");
    const Font f = palette::times(30);
    const double before = textWidthPx(f, QStringLiteral("An"));
    const double blanks = textWidthPx(f, QStringLiteral("     "));
    const double whole = textWidthPx(f, caption);
    // lineStartPx is where the drawn text begins inside the label. The label is 14070 twips, or
    // 938 pixels, wide: centred text leaves half of 938 - whole on its left, right-aligned text
    // leaves all of it.
    struct Case { Alignment align; double lineStartPx; };
    for (const Case c : {Case{Alignment::Left, 0}, Case{Alignment::Center, (14070 / 15.0 - whole) / 2},
                         Case{Alignment::Right, 14070 / 15.0 - whole}}) {
        design::text(page.Sentence, {caption, 1200, 600, 14070, {}, c.align});
        const QRectF gap = GapInCaption(page.Sentence);
        // Taking off 600, the label's own left, leaves the gap's offset inside the label, which is
        // the line start plus the width of "An".
        EXPECT_NEAR(px(gap.left() - 600), c.lineStartPx + before, 0.01) << int(c.align);
        EXPECT_NEAR(px(gap.width()), blanks, 0.01);
        EXPECT_DOUBLE_EQ(gap.top(), 1200);
        PlacePictureInGap(page.Letter, page.Sentence);
        EXPECT_NEAR(page.Letter.Left() + page.Letter.Width() / 2, gap.center().x(), 0.01);
        EXPECT_LT(page.Letter.Top() + page.Letter.Height(), gap.bottom());
    }
}

TEST(Gaps, TheNthGapIsFoundOnTheLineItWrapsTo)
{
    GapPage page;
    // Two runs of blanks count as gaps here, seven before the first "-decay" and four before the
    // second.
    design::text(page.Sentence, {"They are released from a nucleus after       -decay or    -decay, if the nucleus still "
                                 "has too much energy to be stable.",
                                 600, 600, 12000, 2000});
    const QStringList lines = page.Sentence.layoutLines();
    ASSERT_GE(lines.size(), 2);

    // Gaps are numbered from 0, and a number past the last one gives an empty rectangle instead of
    // failing.
    const QRectF first = GapInCaption(page.Sentence, 0);
    const QRectF second = GapInCaption(page.Sentence, 1);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_TRUE(GapInCaption(page.Sentence, 2).isEmpty());
    EXPECT_GT(second.top(), first.top());
    // A single blank between words is no gap.
    design::text(page.Sentence, {"no gaps here", 600});
    EXPECT_TRUE(GapInCaption(page.Sentence).isEmpty());
}
