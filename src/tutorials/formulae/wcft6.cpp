/*
 * Builds up a sentence, three drawn pieces and a formula over steps 0 to 4, then draws attention
 * to the formula's last character. Each line of the sentence is joined only when its step comes,
 * and the pieces are drawn at the placeholders in Shape1. The "2" is not part of the formula line,
 * so step 4 must place and show it separately. Step 5 starts the blinking arrow and shows a note;
 * step 6 removes the arrow but leaves the note.
 */
#include "tutorials/formulae/wcft6.h"
#include "shell/page_design.h"

#include "chemtext/draw_ions.h"
#include "forms/pages.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmWCFT6);

namespace {
// The formula stands right of the middle, so that the arrow can point at
// its "2" from the right.
constexpr double kFormulaLeft = 7200, kFormulaWidth = 3600, kFormulaTop = 6960;
} // namespace

frmWCFT6::frmWCFT6()
    : SteppedPage(wcftChain(), "frmWCFT6")
{
    first.add(Label1, {360, {"One ", "magnesium ", "ion"}, {Cyan, wcft::MagnesiumWord, Cyan}});
    second.add(Label2, {1095, {"will join with two ", "chloride ", "ions,"}, {Cyan, wcft::ChlorideWord, Cyan}});
    third.add(Label3, {1830, {"to form ", "magnesium ", "chloride", "."},
                       {Cyan, wcft::MagnesiumWord, wcft::ChlorideWord, Cyan}});
    design::text(Label4, {"The formula is", kFormulaTop - 735, kFormulaLeft, kFormulaWidth});
    formula.add(Label5, {kFormulaTop, {"Mg", "Cl"}, {Magenta, wcft::ChlorideWord}, kFormulaLeft, kFormulaWidth, 1695,
                         Alignment::Left, Cyan, 72});
    // Index 2 follows the "Mg" and "Cl" that formula.add has just put at 0 and 1. The left given
    // here, 7200 + 3600 = 10800, is provisional; step 4 replaces it.
    design::text(Label5.add(2), {"2", kFormulaTop + 720, kFormulaLeft + kFormulaWidth, 600, 1140, Alignment::Left,
                                 wcft::ChlorideWord, 48});

    // This square spans 3630 to 5085 from top to bottom, so its middle, 4357.5, falls where the
    // other two meet, between 4350 and 4365.
    design::placeholder(Shape1.add(0), 6120, 3630, 1455, 1455);
    design::placeholder(Shape1.add(1), 7560, 2910, 1455, 1455);
    design::placeholder(Shape1.add(2), 7560, 4350, 1455, 1455);

    ShapeClue.add(0);
    LabelClue.add(0);
    wcft::clueNote(ShapeClue[0], LabelClue[0], {11760, 4680, 3375, 3255}, Yellow, 24,
                   "Two chloride ions are needed to cancel the charge on one magnesium ion");

    design::arrow(Line1, 0, {13200, 8400, 11640, 8400, Yellow, 5, 600, 0.6435});
    design::timer(Timer3Arrow, wcft::kBlinkInterval);
    Timer3Arrow.Tick = [this] { Timer3Arrow_Timer(); };

    Ion1.Code = "Mg";
    Ion1.Connector = 1;
    Ion2.Code = "Cl";
    Ion2.Connector = 5;
    Ion3.Code = "Cl";
    Ion3.Connector = 6;
}

void frmWCFT6::beforeFirstStep() { setAutoRedraw(true); }

void frmWCFT6::Timer3Arrow_Timer() { wcft::blinkLines(Line1); }

void frmWCFT6::ShowStep()
{
    switch (StepCount) {
    case 0:
        first.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion1, Shape1[0]);
        break;
    case 1:
        second.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion2, Shape1[1]);
        chemtext::DrawIon(*this, Ion3, Shape1[2]);
        break;
    case 2:
        third.joinAndShow(*this);
        break;
    case 3:
        Label4.setVisible(true);
        break;
    case 4: {
        formula.joinAndShow(*this);
        // The "2" follows the "Cl" as a subscript.
        const Label& cl = Label5[1];
        // Must come after joinAndShow, which settles where "Cl" stands behind "Mg".
        Label5[2].setLeft(cl.Left() + cl.Width());
        Label5[2].setVisible(true);
        break;
    }
    case 5:
        ShapeClue[0].setVisible(true);
        LabelClue[0].setVisible(true);
        Timer3Arrow.setEnabled(true);
        break;
    case 6:
        // Hiding the arrow without stopping the timer would last only until the next tick, 300 ms
        // later at most.
        Timer3Arrow.setEnabled(false);
        design::showArrow(Line1, 0, false);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
