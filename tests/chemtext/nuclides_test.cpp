// Nuclide symbols and coloured phrases: measured with the labels' own font
// metrics, numbers ending at the symbol's left edge, phrases centred where
// the page put them, and the label array grown only by what it lacks.
#include "chemtext/nuclides.h"
#include "shell/layout.h"
#include "shell/palette.h"
#include "support/page_test.h"

using namespace forms;

namespace {

// Both arrays start with element 0 alone, as the functions under test must add elements 1 and 2
// themselves. The arrays are declared below the constructor but are built before its body runs, so
// the body may use them.
class SymbolPage : public Form {
public:
    SymbolPage() : Form(QStringLiteral("SymbolPage"))
    {
        styleLabel(Label6.add(0), QString(), 30, palette::Cyan, Alignment::Left);
        // The left and top set here are the anchor that the symbol must keep through later calls.
        Label6[0].Move(6000, 4000, 1500, 1000);
        styleLabel(Label2.add(0), QString(), 30, palette::Cyan);
        // This label's middle, 600 + 14070 / 2 = 7635, is where the first phrase has to be
        // centred.
        Label2[0].Move(600, 2000, 14070, 735);
    }
    ControlArray<Label> Label6{this, "Label6"};
    ControlArray<Label> Label2{this, "Label2"};
};

class NuclideTest : public PageTest {};

// Measures with the font the label has at that moment, so it must be called after the function
// under test has set the size. The factor 15 turns pixels into twips.
double twipsWide(const Label& l, const QString& text) { return textWidthPx(l.font(), text) * 15; }

// Element 0 holds the symbol, 1 the atomic number and 2 the mass number. The expected sizes are
// measured from the labels themselves, so the same checks serve for any font size.
void expectNuclide(const ControlArray<Label>& l, double left, double top, const char* symbol, const char* z,
                   const char* a)
{
    // Returns from the helper at once if an element is missing, before the lines below index it.
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0].Caption(), QString::fromUtf8(symbol));
    EXPECT_EQ(l[1].Caption(), QString::fromUtf8(z));
    EXPECT_EQ(l[2].Caption(), QString::fromUtf8(a));
    EXPECT_EQ(l[0].Left(), left);
    EXPECT_EQ(l[0].Top(), top);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(l[i].Width(), twipsWide(l[i], l[i].Caption())) << i;
        EXPECT_DOUBLE_EQ(l[i].Height(), textHeightPx(l[i].font(), l[i].Caption()) * 15) << i;
        EXPECT_TRUE(l[i].Visible()) << i;
        EXPECT_TRUE(l[i].transparent()) << i;
        EXPECT_EQ(l[i].ForeColor(), palette::Yellow) << i;
        EXPECT_EQ(l[i].FontName(), palette::Times);
        // At most one line, not exactly one, so that an empty mass number is accepted too.
        EXPECT_LE(l[i].layoutLines().size(), 1) << i;
    }
    for (int i : {1, 2}) {
        EXPECT_EQ(l[i].alignment(), Alignment::Right);
        // Each number's right edge meets the symbol's left edge, so a longer number grows to the
        // left and leaves the symbol where it is.
        EXPECT_DOUBLE_EQ(l[i].Left() + l[i].Width(), l[0].Left()) << i;
    }
    EXPECT_EQ(l[2].Top(), l[0].Top());
    // The atomic number starts one line of its own text below the symbol's top, directly under the
    // mass number, which is in the same size.
    EXPECT_DOUBLE_EQ(l[1].Top(), l[0].Top() + l[1].Height());
}

} // namespace

TEST_F(NuclideTest, AmericiumAt90PointsAndAgainWithOtherNumbers)
{
    SymbolPage page;
    // Read before the first call, so that the checks compare with the page's own position and not
    // with one already moved.
    const double left = page.Label6[0].Left(), top = page.Label6[0].Top();
    ShowNuclideSymbol(page.Label6, QStringLiteral("Am"), QStringLiteral("95"), QStringLiteral("241"), 90,
                      palette::Yellow);
    expectNuclide(page.Label6, left, top, "Am", "95", "241");
    EXPECT_EQ(page.Label6[0].FontSize(), 90);
    EXPECT_EQ(page.Label6[1].FontSize(), 45);
    EXPECT_EQ(page.Label6[2].FontSize(), 45);
    // The mass number fills the upper half of the symbol, the atomic number
    // the lower half.
    EXPECT_NEAR(page.Label6[1].Top() + page.Label6[1].Height(), top + page.Label6[0].Height(), 30);

    // The second call finds all three labels present and must refill them without adding any or
    // moving the symbol.
    ShowNuclideSymbol(page.Label6, QStringLiteral("Np"), QStringLiteral("93"), QStringLiteral("?"), 90,
                      palette::Yellow);
    expectNuclide(page.Label6, left, top, "Np", "93", "?");
    // No mass number yet: nothing to the left of the symbol's top half.
    ShowNuclideSymbol(page.Label6, QStringLiteral("Am"), QStringLiteral("95"), QString(), 90, palette::Yellow);
    expectNuclide(page.Label6, left, top, "Am", "95", "");
    // An empty caption measures zero, so the label keeps its place and stays visible but takes up
    // no width.
    EXPECT_EQ(page.Label6[2].Width(), 0);
}

TEST_F(NuclideTest, AnArrayMissingOnlyOneElementGainsJustThatOne)
{
    // Loading 1 leaves element 2 missing at the end; loading 2 leaves a hole at element 1. Code
    // that went by the count alone would load the wrong element in the second case.
    for (int present : {1, 2}) {
        SymbolPage page;
        page.Label6.Load(present).setCaption(QStringLiteral("kept"));
        ShowNuclideSymbol(page.Label6, QStringLiteral("C"), QStringLiteral("6"), QStringLiteral("12"), 60,
                          palette::Yellow);
        EXPECT_EQ(page.Label6.Count(), 3) << present;
        // When element 2 was loaded beforehand, its caption "kept" must have been replaced.
        EXPECT_EQ(page.Label6[2].Caption(), QStringLiteral("12"));

        ShowColouredPhrase(page.Label2, QString(), QStringLiteral("Mass Number"), QStringLiteral(","),
                           palette::Yellow);
        EXPECT_EQ(page.Label2.Count(), 3);
        // Takes away the last element of a finished phrase, so the next call has to add just that
        // one again.
        page.Label2.Unload(2);
        ShowColouredPhrase(page.Label2, QStringLiteral("and "), QStringLiteral("2 neutrons"), QStringLiteral("."),
                           palette::Green);
        EXPECT_EQ(page.Label2.Count(), 3);
    }
}

TEST_F(NuclideTest, PhrasesStayCentredOnTheSameLineAndCountTheirBlanks)
{
    SymbolPage page;
    ControlArray<Label>& l = page.Label2;
    // Taken from the page's own layout before any phrase is shown; the later phrases are all
    // measured against this first middle.
    const double middle = l[0].Left() + l[0].Width() / 2;
    struct Phrase { const char* a; const char* b; const char* c; };
    const Phrase phrases[] = {
        {"", "ALL ", "carbon atoms have"},
        {"and ", "2 neutrons", "."},
        {"  The total is ", "Mass Number", ",   "},
    };
    // Each phrase is centred on its forerunner's middle, rounded to a whole
    // twip, so the middle moves by at most half a twip a call.
    double drift = 0.5;
    for (const Phrase& p : phrases) {
        ShowColouredPhrase(l, QString::fromUtf8(p.a), QString::fromUtf8(p.b), QString::fromUtf8(p.c),
                           palette::Yellow);
        // The three parts are measured as one string, blanks included, so blanks at the start or
        // end also shift the centring.
        const double width = twipsWide(l[0], QString::fromUtf8(p.a) + p.b + p.c);
        EXPECT_NEAR(l[0].Left() + width / 2, middle, drift) << p.b;
        drift += 0.5;
        // Element 0 is as wide as the whole phrase, so its middle is also the phrase's middle and
        // can carry the position on to the next call.
        EXPECT_DOUBLE_EQ(l[0].Width(), width) << p.b; // element 0 spans the phrase
        // The coloured part starts after the width of the first part, and the last part follows at
        // its right edge, so the three read as one line.
        EXPECT_DOUBLE_EQ(l[1].Left(), l[0].Left() + twipsWide(l[0], QString::fromUtf8(p.a)));
        EXPECT_DOUBLE_EQ(l[2].Left(), l[1].Left() + l[1].Width());
        EXPECT_EQ(l[2].Caption(), QString::fromUtf8(p.c)); // blanks kept
        EXPECT_EQ(l[1].ForeColor(), palette::Yellow);
        EXPECT_EQ(l[0].ForeColor(), palette::Cyan);
        EXPECT_EQ(l[2].ForeColor(), palette::Cyan);
        for (const Label& x : l) {
            EXPECT_TRUE(x.Visible());
            EXPECT_EQ(x.alignment(), Alignment::Left);
        }
    }
    // The last caption is a comma with three blanks. If the blanks were dropped from the
    // measuring, the label would be no wider than the comma.
    EXPECT_GT(l[2].Width(), twipsWide(l[2], QStringLiteral(",")) + 100);
}
