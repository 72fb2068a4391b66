// Drive tests of the writing-formulae pages where ions join: sodium
// chloride (page 5), magnesium chloride (page 6) and sodium hydroxide
// (page 12).
#include "forms/pages.h"
#include "tutorials/formulae/wcft12.h"
#include "tutorials/formulae/wcft5.h"
#include "tutorials/formulae/wcft6.h"
#include "tutorials/formulae/wcft_page_test.h"

using namespace forms;
using namespace palette;

namespace {


// Gives the page a closing step should lead to: the page itself if it is registered, else
// MainMenu. The tests compare currentName() with this, so they hold whether or not the following
// page is registered.
QString orMenu(const char* page)
{
    const QString p = QString::fromUtf8(page);
    return Pages::isRegistered(p) ? p : QStringLiteral("MainMenu");
}

// pieceAt counts the pixels of exactly this colour inside a placeholder and needs more than half
// of them. Each constant therefore has to match the main fill of its piece, or checks for a
// missing piece would pass for the wrong reason.
constexpr Colour kSodiumPiece = 0x00FFFF;
constexpr Colour kChloridePiece = 0x00FF00;
constexpr Colour kHydroxidePiece = 0xD098FF;
constexpr Colour kMagnesiumPiece = 0xFF00FF;

class WcftJoining : public WcftPageTest {
protected:
    // Pages 5 and 12 share their first five steps: the pieces apart, then
    // wiped and drawn joined, then the formula.
    static void walkTheSharedSteps(IonPairPage& p, Colour anionPiece, const QString& anionWord, const QString& formula)
{
    // Shape1[2] and Shape1[3] hold the anion and sodium while they stand apart; Shape1[0] and
    // Shape1[1] hold sodium and the anion once joined. Only sodium is drawn at the start.
    EXPECT_TRUE(p.AutoRedraw());
    EXPECT_TRUE(pieceAt(p, p.Shape1[3], kSodiumPiece));
    EXPECT_FALSE(pieceAt(p, p.Shape1[2], anionPiece));
    expectJoined(p.first[0]);
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape1[2], anionPiece));
    EXPECT_EQ(p.Label2[1].Caption(), anionWord);
    expectJoined(p.second[0]);
    next(p);
    // The pieces apart are wiped before they are drawn joined.
    EXPECT_FALSE(pieceAt(p, p.Shape1[3], kSodiumPiece));
    EXPECT_FALSE(pieceAt(p, p.Shape1[2], anionPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[0], kSodiumPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[1], anionPiece));
    expectJoined(p.third[0]);
    EXPECT_FALSE(p.Label4.Visible());
    next(p);
    EXPECT_TRUE(p.Label4.Visible());
    EXPECT_FALSE(p.Label5[0].Visible());
    next(p);
    // The formula is spread over two labels, so only their joined captions are compared. Where the
    // split falls is not tested here.
    EXPECT_EQ(p.Label5[0].Caption() + p.Label5[1].Caption(), formula);
    EXPECT_EQ(p.Label5[1].FontSize(), 72);
    EXPECT_TRUE(p.Label5[1].Visible());
    expectJoined(p.formula[0]);
}
};

} // namespace

TEST_F(WcftJoining, Page5JoinsSodiumAndChlorideAndShowsItsTwoNotes)
{
    auto& p = open<frmWCFT5>(QStringLiteral("frmWCFT5"));
    walkTheSharedSteps(p, kChloridePiece, QStringLiteral("chloride "), QStringLiteral("NaCl"));
    // The shared steps end on the formula, with neither note showing. Each round checks that its
    // note is still hidden before stepping, which proves that the notes come one per step.
    for (int note : {0, 1}) {
        EXPECT_FALSE(p.ShapeClue[note].Visible());
        next(p);
        EXPECT_TRUE(p.ShapeClue[note].Visible());
        EXPECT_TRUE(p.LabelClue[note].Visible());
        EXPECT_EQ(p.LabelClue[note].ForeColor(), DarkBlue);
        // The whole note fits inside its rounded rectangle.
        const QStringList lines = p.LabelClue[note].layoutLines();
        // textHeightPx measures pixels while Height is in the page's own units, hence the factor
        // 15. Two lines of 40 pixels would need a label at least 2 * 40 * 15 = 1200 high.
        EXPECT_LE(lines.size() * forms::textHeightPx(p.LabelClue[note].font(), QStringLiteral("A")) * 15, p.LabelClue[note].Height());
    }
    EXPECT_EQ(p.LabelClue[1].Caption(), QStringLiteral("The symbol of the POSITIVE ion is always written FIRST."));
    EXPECT_EQ(p.LabelClue[1].FontSize(), 27.75);
    next(p);
    EXPECT_FALSE(p.ShapeClue[0].Visible());
    EXPECT_FALSE(p.LabelClue[1].Visible());
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT6"));
}

TEST_F(WcftJoining, Page12JoinsSodiumAndHydroxide)
{
    auto& p = open<frmWCFT12>(QStringLiteral("frmWCFT12"));
    walkTheSharedSteps(p, kHydroxidePiece, QStringLiteral("hydroxide "), QStringLiteral("NaOH"));
    EXPECT_EQ(p.Label5[1].ForeColor(), PaleRed);
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT13"));
}

TEST_F(WcftJoining, Page6NeverWipesAndBlinksTheArrowAtTheTwo)
{
    // The page is run twice so that the arrow is left once shown and once hidden. The tick loop
    // counts from 0 to ticks inclusive: ticks 0 fires once and the lines show, ticks 1 fires twice
    // and they are hidden again.
    for (int ticks : {0, 1}) {
        auto& p = open<frmWCFT6>(QStringLiteral("frmWCFT6"));
        EXPECT_TRUE(pieceAt(p, p.Shape1[0], kMagnesiumPiece));
        next(p);
        for (int s = 1; s <= 2; ++s)
            EXPECT_TRUE(pieceAt(p, p.Shape1[s], kChloridePiece));
        // Three more steps bring the formula, and the same three placeholders must still be
        // filled. Here the pieces stay where they were first drawn instead of moving to a joined
        // pair.
        steps(p, 3);
        for (int s = 0; s <= 2; ++s)
            EXPECT_TRUE(pieceAt(p, p.Shape1[s], s == 0 ? kMagnesiumPiece : kChloridePiece));
        // The "2" stands after "Cl", smaller and lower.
        Label& two = p.Label5[2];
        EXPECT_TRUE(two.Visible());
        EXPECT_EQ(two.Caption(), QStringLiteral("2"));
        EXPECT_EQ(two.FontSize(), 48);
        EXPECT_DOUBLE_EQ(two.Left(), p.Label5[1].Left() + p.Label5[1].Width());
        EXPECT_GT(two.Top(), p.Label5[1].Top());
        // The arrow's tip is just right of the "2", at its height.
        EXPECT_GT(p.Line1[0].X2(), two.Left() + forms::textWidthPx(two.font(), two.Caption()) * 15);
        EXPECT_GT(p.Line1[0].Y2(), two.Top());
        EXPECT_LT(p.Line1[0].Y2(), two.Top() + two.Height());
        next(p);
        EXPECT_TRUE(p.ShapeClue[0].Visible());
        EXPECT_EQ(p.LabelClue[0].Caption(),
                  QStringLiteral("Two chloride ions are needed to cancel the charge on one magnesium ion"));
        ASSERT_TRUE(p.Timer3Arrow.isRunning());
        for (int t = 0; t <= ticks; ++t)
            p.Timer3Arrow_Timer();
        for (Line& l : p.Line1)
            EXPECT_EQ(l.Visible(), ticks == 0);
        // Stepping on must stop the timer and hide the arrow from either blink state, so the
        // checks below do not depend on ticks.
        next(p);
        EXPECT_FALSE(p.Timer3Arrow.isRunning());
        for (Line& l : p.Line1)
            EXPECT_FALSE(l.Visible());
        next(p);
        EXPECT_EQ(currentName(), orMenu("frmWCFT7"));
        // The next round opens the same page name again and needs it back at its first step. p
        // must not be used after this.
        Pages::unloadAll();
        settle();
    }
}
