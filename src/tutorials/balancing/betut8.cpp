/*
 * Lays out 2Mg + O2 -> 2MgO in the constructor, then reveals the sentence about it row by row as
 * StepCount rises. The constructor measures and places the labels, rows and drawing squares,
 * beforeFirstStep() sets up the four pieces, and ShowStep() draws those pieces inside the squares.
 * The reactants have to be wiped before the products appear, because both use the same part of the
 * page.
 */
#include "tutorials/balancing/betut8.h"

#include "chemtext/draw_ions.h"
#include "chemtext/lineup.h"
#include "forms/basic.h"
#include "forms/pages.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut8);

frmBETut8::frmBETut8()
    : SteppedPage(beTutChain(), "frmBETut8")
{
    setAutoRedraw(true);

    // 2Mg + O2 -> 2MgO, centred on the page, shown from the start.
    formulaLabel(Label8, QStringLiteral("2"), 0, 1470, 30, Yellow);
    formulaLabel(Label4, QStringLiteral("Mg"), 0, 1470, 30);
    formulaLabel(Label5.add(0), QStringLiteral("O"), 0, 1470, 30);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 0, 1470, 24);
    formulaLabel(Label7, QStringLiteral("2"), 0, 1470, 30, Yellow);
    formulaLabel(Label6, QStringLiteral("MgO"), 0, 1470, 30);
    const double gap = 900, arrowGap = 1260;
    double x = 0;
    // The row is first laid from 0, so the running x ends up as its total width; the real position
    // comes from shift below.
    x = layFormula({&Label8, &Label4}, {}, x) + gap;
    const double plusAt = x - gap / 2;
    // The O comes first in this call, so the 2 drops by half the O's letter height and its own Top
    // of 1470 is replaced.
    x = layFormula({&Label5[0], &Label5[1]}, {Script::Line, Script::Lowered}, x) + arrowGap;
    // x already includes arrowGap here. The arrow starts 240 past the subscript and stops 240
    // short of the next coefficient, which leaves it 1260 - 480 = 780 long.
    const double arrowFrom = x - arrowGap + 240, arrowTo = x - 240;
    x = layFormula({&Label7, &Label6}, {}, x);
    // Centres the row on 7635: a width of 8000 gives a shift of 3635, so it runs from 3635 to
    // 11635. The plus and arrow positions need the same shift.
    const double shift = 7635 - x / 2;
    for (Label* l : {&Label8, &Label4, &Label5[0], &Label5[1], &Label7, &Label6}) {
        l->setLeft(l->Left() + shift);
        l->setVisible(true);
    }
    const double middle = 1470 + Label4.Height() / 2;
    plusSign(Line1.add(0), Line2.add(0), plusAt + shift, middle, 210);
    equationArrow(Line3.add(0), Line4.add(0), Line5.add(0), arrowFrom + shift, arrowTo + shift, middle);
    showPlus(Line1[0], Line2[0]);
    showArrow(Line3[0], Line4[0], Line5[0]);
    // Undoes the loop above for this one label; step 0 shows it again.
    Label4.setVisible(false);

    lines.add(Label2, {2550, {"The ", "balanced", " equation tells us that when"}, {Cyan, Green, Cyan}});
    lines.add(Label2, {3270, {"magnesium ", "and ", "oxygen ", "combine,"}, {Magenta, Cyan, Red, Cyan}});
    lines.add(Label2, {3990, {"2 ", "magnesium ", "atoms are needed"}, {Yellow, Magenta, Cyan}});
    lines.add(Label2, {4710, {"for each ", "oxygen ", "molecule,"}, {Cyan, Red, Cyan}});
    lines.add(Label2, {7590, {"and ", "2 ", "magnesium ", "oxides ", "are produced."}, {Cyan, Yellow, Magenta, Red, Cyan}});

    // The product squares pair up by index: Mg at 6721 and O at 7681 are 960 apart, less than the
    // 975 side, so each pair overlaps by 15.
    for (int i = 0; i < 2; ++i) {
        design::placeholder(shpMgR.add(i), i ? 7921 : 6481, 5430, 975, 975);
        design::placeholder(shpOR.add(i), i ? 7681 : 6721, 6630, 975, 975);
        design::placeholder(shpMgP.add(i), i ? 6728 : 6721, i ? 6630 : 5550, 975, 975);
        design::placeholder(shpOP.add(i), i ? 7688 : 7681, i ? 6630 : 5550, 975, 975);
    }
}

void frmBETut8::beforeFirstStep()
{
    ReactantMg = piece("Mg", 0);
    ReactantO = piece("O", 0);
    ProductMg = piece("Mg", 1);
    ProductO = piece("O", 2);
}

void frmBETut8::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label4.setVisible(true);
        // The rows are joined before any is revealed, so the later steps only have to make them
        // visible.
        for (const design::LabelRow& row : lines.rows())
            joinLabels(*this, row, 2);
        break;
    case 1:
        showAll(span(Label2, 0, 6));
        break;
    case 2:
        showAll(span(Label2, 7, 12));
        for (int i = 0; i < 2; ++i) {
            chemtext::DrawIon(*this, ReactantMg, shpMgR[i]);
            chemtext::DrawIon(*this, ReactantO, shpOR[i]);
        }
        break;
    case 3:
        // Clears the reactant pieces of step 2, whose area the products reuse.
        Cls();
        showAll(span(Label2, 13, 17));
        Beep();
        for (int i = 0; i < 2; ++i) {
            chemtext::DrawIon(*this, ProductMg, shpMgP[i]);
            chemtext::DrawIon(*this, ProductO, shpOP[i]);
        }
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
