/*
 * Shows three ions in turn beside a four-line description, reusing the same ten labels and the
 * same drawing place. Steps 0 and 1 bring in the introduction, and step 2 shows hydroxide with the
 * captions set in the constructor. Steps 3 and 4 go through showIon, which changes just the words
 * that differ from the step before, so the steps depend on running in order.
 */
#include "tutorials/formulae/wcft11.h"

#include "chemtext/draw_ions.h"
#include "forms/pages.h"
#include "shell/palette.h"
#include "tutorials/formulae/wcft_chain.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmWCFT11);

frmWCFT11::frmWCFT11()
    : SteppedPage(wcftChain(), "frmWCFT11")
{
    design::text(Label1, {"Some ions are made of more than one atom.", 360, {}, {}, {}, Alignment::Center, Cyan, 30,
                          true});
    design::text(Label2, {"For example . . .", 1440, 1200, 6000, {}, Alignment::Left});

    // The lines stand right of the piece.
    const double left = 6000, width = 8670;
    about.add(Label3, {5400, {"Hydroxide ", "ions are made"}, {palette::LightRed, Cyan}, left, width});
    about.add(Label3, {6135, {"of ", "one hydrogen ", "and"}, {Cyan, White, Cyan}, left, width});
    about.add(Label3, {6870, {"one oxygen ", "and have"}, {Red, Cyan}, left, width});
    about.add(Label3, {7605, {"one ", " negative ", "charge."}, {Cyan, BrightBlue, Cyan}, left, width});

    design::placeholder(Shape1, 2288, 5190, 3135, 3135);

    Ion1.Code = "OH";
    Ion1.Connector = 2;
    Ion2.Code = "NH4";
    Ion2.Connector = 1;
    Ion3.Code = "SO4";
    Ion3.Connector = 1;
}

// Each piece must outlast a help box or another window passing over it.
void frmWCFT11::beforeFirstStep() { setAutoRedraw(true); }

// Clears the previous piece, changes the listed labels and joins the lines again, because new
// captions have new widths. Labels not listed keep their last caption and colour; an index must
// lie within 0 to 9.
void frmWCFT11::showIon(std::initializer_list<Word> words, chemtext::IonPiece& ion)
{
    Cls();
    for (const Word& w : words) {
        Label3[w.index].setCaption(QString::fromUtf8(w.caption));
        Label3[w.index].setForeColor(w.colour);
    }
    about.joinAndShow(*this);
    chemtext::DrawIon(*this, ion, Shape1);
}

void frmWCFT11::ShowStep()
{
    switch (StepCount) {
    case 0:
        break;
    case 1:
        Label2.setVisible(true);
        break;
    case 2:
        about.joinAndShow(*this);
        chemtext::DrawIon(*this, Ion1, Shape1);
        break;
    case 3:
        // Label 7 still says "one " and label 9 "charge.", so changing label 8 alone makes the
        // last line "one positive charge."
        showIon({{0, "Ammonium ", BrightBlue}, {3, "1 nitrogen ", palette::Salmon}, {5, "4 hydrogens ", White}, {8, "positive ", Red}},
                Ion2);
        break;
    case 4:
        // Label 8 has to be set back from "positive " here, and 7 and 9 become plural for
        // sulfate's two charges.
        showIon({{0, "Sulfate ", palette::Lime},
                 {3, "1 sulfur ", Yellow},
                 {5, "4 oxygens ", Red},
                 {7, "two ", Cyan},
                 {8, "negative ", BrightBlue},
                 {9, "charges.", Cyan}},
                Ion3);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}
