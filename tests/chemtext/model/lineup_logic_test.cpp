/*
 * Checks the arithmetic that puts a row of labels end to end and the plans for painting captions
 * character by character. The line-up functions take old places and new caption widths and return
 * lefts and widths, with a mode number choosing between starting at a place and centring on it.
 * The painting functions return a list of characters with their colour or lowering, so the tests
 * can compare plans without drawing. Many expected numbers depend on halves being rounded to the
 * even neighbour.
 */
#include <gtest/gtest.h>

#include "chemtext/model/lineup_logic.h"
#include "shell/model/scripted_random.h"

using namespace chemtext;

namespace {

using V = std::vector<double>;

// Widths must come back exactly as given, and each label must start where the one before it ends.
// The size check returns before the loop could index past a shorter list.
void expectEndToEnd(const RowPlaces& row, const V& captionWidths)
{
    ASSERT_EQ(row.lefts.size(), captionWidths.size());
    EXPECT_EQ(row.widths, captionWidths);
    for (std::size_t i = 1; i < row.lefts.size(); ++i)
        EXPECT_DOUBLE_EQ(row.lefts[i], row.lefts[i - 1] + row.widths[i - 1]);
}

// Halfway between the left edge of the first label and the right edge of the last; the row must
// not be empty.
double rowMiddle(const RowPlaces& row) { return (row.lefts.front() + row.lefts.back() + row.widths.back()) / 2; }

} // namespace

TEST(LineUp, ModeTwoCentresTheRowOnTheOldSpan)
{
    V captions{600, 300, 900};
    // The old row runs from 1000 to 5000 + 1500 = 6500, so its centre is 3750. The captions total
    // 1800, and 3750 - 900 gives the first left of 2850.
    RowPlaces row = lineUpLabels({1000, 3000, 5000}, {1500, 1500, 1500}, captions, 2);
    expectEndToEnd(row, captions);
    EXPECT_EQ(row.lefts, (V{2850, 3450, 3750}));
    EXPECT_DOUBLE_EQ(rowMiddle(row), 3750);
    // Lined up again, the row stays where it is.
    RowPlaces again = lineUpLabels(row.lefts, row.widths, captions, 2);
    EXPECT_EQ(again.lefts, row.lefts);
}

TEST(LineUp, CentreAndStartRoundHalvesToEven)
{
    struct { V lefts, widths, captions; double firstLeft; } cases[] = {
        // centre CInt(2.5) = 2, start CInt(2 - 1.5) = CInt(0.5) = 0
        {{0, 4}, {1, 1}, {1.5, 1.5}, 0},
        // centre CInt(3.5) = 4, start CInt(4 - 1.5) = CInt(2.5) = 2
        {{0, 6}, {1, 1}, {1.5, 1.5}, 2},
        // the total of 2.5 is rounded to 2 first: start CInt(50 - 1) = 49
        {{0, 99}, {1, 1}, {1.25, 1.25}, 49},
        // seven labels, odd total: centre 50, start CInt(50 - 3.5) = CInt(46.5) = 46
        {{0, 10, 20, 30, 40, 50, 60}, {1, 1, 1, 1, 1, 1, 40}, {1, 1, 1, 1, 1, 1, 1}, 46},
    };
    for (auto& c : cases) {
        RowPlaces row = lineUpLabels(c.lefts, c.widths, c.captions, 2);
        EXPECT_EQ(row.lefts.front(), c.firstLeft);
        expectEndToEnd(row, c.captions);
        // Rounding both centre and start can shift the row. In the first case it runs from 0 to 3,
        // so its middle of 1.5 lies a full unit from the old 2.5, just within the tolerance.
        EXPECT_NEAR(rowMiddle(row), (c.lefts.front() + c.lefts.back() + c.widths.back()) / 2, 1.0);
    }
}

TEST(LineUp, ModeZeroStartsAtTheFirstLeftOnlyForThreeLabels)
{
    RowPlaces three = lineUpLabels({1000, 3000, 5000}, {1, 1, 1}, {600, 300, 900}, 0);
    EXPECT_EQ(three.lefts, (V{1000, 1600, 1900}));
    // Other counts have no mode 0, nor does any other mode: the row centres on 0.
    RowPlaces two = lineUpLabels({1000, 3000}, {1, 1}, {600, 300}, 0);
    // The total of 900 is centred on 0, so the row starts at -450; the three labels below total
    // 1800 and start at -900.
    EXPECT_EQ(two.lefts, (V{-450, 150}));
    RowPlaces other = lineUpLabels({1000, 3000, 5000}, {1, 1, 1}, {600, 300, 900}, 1);
    EXPECT_EQ(other.lefts.front(), -900);
}

TEST(LineUp, InShapeModeZeroStartsAtShapeModeTwoCentresOnIt)
{
    V captions{400, 601, 300};
    RowPlaces start = lineUpInShape(1000, 3001, captions, 0);
    EXPECT_EQ(start.lefts.front(), 1000);
    expectEndToEnd(start, captions);
    // Shape middle CInt(2500.5) = 2500; total 1301, start CInt(1849.5) = 1850.
    RowPlaces mid = lineUpInShape(1000, 3001, captions, 2);
    // Each left adds the width before it: 1850 + 400 = 2250, and 2250 + 601 = 2851.
    EXPECT_EQ(mid.lefts, (V{1850, 2250, 2851}));
    EXPECT_NEAR(rowMiddle(mid), 2500.5, 1.0);
}

TEST(LineUp, FitLabelInShape)
{
    // The shape starts at 100 and is 101 wide; the label stands at 7 and is 10 wide. Mode 0 takes
    // the shape's left, mode 2 gives 100 + (101 - 10) / 2 = 145.5, and mode 1 leaves the label at
    // 7.
    struct { int mode; double left; } cases[] = {{0, 100}, {2, 145.5}, {1, 7}};
    for (auto& c : cases) {
        LabelPlace p = fitLabelInShape(100, 101, 7, 10, c.mode);
        EXPECT_DOUBLE_EQ(p.left, c.left) << "mode " << c.mode; // mode 2 is not rounded
        EXPECT_DOUBLE_EQ(p.width, 10);
    }
}

namespace {

// Any colour that is not cyan, red or green comes out as b, so an unexpected colour would also
// read as blue.
std::string colours(const std::vector<PaintedChar>& plan)
{
    // One letter a character: c cyan, r red, g green, b blue.
    std::string out;
    for (auto& p : plan)
        out += p.colour == CaptionCyan ? 'c' : p.colour == 0x0000FF ? 'r' : p.colour == 0x00FF00 ? 'g' : 'b';
    return out;
}

} // namespace

TEST(CaptionPaint, HighlightedWordsTakeTheirColours)
{
    // The plan string has one letter for each character of the caption, blanks included. In the
    // third case the blanks between the coloured words go back to cyan.
    struct { const char* caption; std::vector<Highlight> words; const char* plan; } cases[] = {
        {"Na is sodium", {{"Na", 0x0000FF}}, "rrcccccccccc"},           // at the start: no cyan before
        {"it is sodium", {{"sodium", 0x0000FF}}, "cccccc" "rrrrrr"},    // at the end: none after
        {"a b c d", {{"b", 0x0000FF}, {"c", 0x00FF00}, {"d", 0xFF0000}}, "ccrcgcb"},
        {"the the", {{"the", 0x0000FF}}, "rrrcccc"},                     // first occurrence only
        {"abc", {{"x", 0x0000FF}}, "ccc"},                               // absent: nothing coloured
    };
    for (auto& c : cases)
        EXPECT_EQ(colours(highlightPlan(c.caption, c.words)), c.plan) << c.caption;
}

TEST(CaptionPaint, CharactersStayWholeAndTextIsCentred)
{
    // The first letter takes two bytes in UTF-8, so six bytes must give five entries. Splitting by
    // bytes would tear the letter apart and shift the colours after it.
    auto plan = highlightPlan("\xce\xb1 ray", {{"ray", 0x0000FF}}); // "α ray"
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[0].text, "\xce\xb1");
    EXPECT_EQ(colours(plan), "ccrrr");
    // The text is 1000 wide in a space of 3000 that starts at 1000, so half of the spare 2000 goes
    // before it.
    EXPECT_DOUBLE_EQ(paintStartX(1000, 3000, 1000), 2000);
}

TEST(CaptionPaint, SubscriptsLowerDigitsByAThirdOfTheHeight)
{
    SubscriptPlan p = subscriptPlan("H2O", 300);
    EXPECT_EQ(p.offset, 100);
    ASSERT_EQ(p.chars.size(), 3u);
    EXPECT_FALSE(p.chars[0].lowered);
    EXPECT_TRUE(p.chars[1].lowered);
    EXPECT_FALSE(p.chars[2].lowered);
    EXPECT_EQ(subscriptPlan("Ca(OH)2", 7.5).offset, 2); // CInt(2.5)
    EXPECT_EQ(subscriptPlan("x", 10.5).offset, 4);      // CInt(3.5)
}

TEST(CaptionPaint, RandomColourDrawNumbers)
{
    forms::Colour expected[] = {0xFF00FF, 0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFFFFFF, 0xD098FF, 0x0088FF};
    for (int k = 0; k < 8; ++k) {
        // A new source for each round holds a single scripted draw, meant to choose number k of 8,
        // so the order of the expected list is the order of the draws.
        ScriptedRandom r({pick(k, 8)});
        EXPECT_EQ(randomColour(r.fn()), expected[k]) << k;
    }
}
