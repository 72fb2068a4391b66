/*
 * Introduces gamma rays one step at a time. The constructor lays out the sentences, panels and
 * Greek letters, and ShowStep then shows or hides them by StepCount. A Greek letter is a picture
 * of its own, set into a run of blanks in a caption, so it has to be shown and hidden together
 * with the text it belongs to.
 */
#include "tutorials/radioactivity/radio17.h"

#include "forms/pages.h"
#include "tutorials/radioactivity/radio_chain.h"
#include "tutorials/radioactivity/radio_common.h"

using namespace forms;
using namespace palette;
using radio::Greek;

REGISTER_PAGE(frmRadio17);

frmRadio17::frmRadio17()
    : SteppedPage(radioChain(), "frmRadio17")
{
    radio::heading(ImageHeading, LabelHeading, Greek::Gamma, QStringLiteral("-rays"), 120);
    radio::panel(ShapeClue, LabelClue, 0,
                 {QStringLiteral("          (gamma) is the third letter of the Greek alphabet"), 1200, 2040, 12870,
                  1080, Black, Cyan, false, Blue, 8});
    // The caption begins with the blanks that the gamma stands in, so it is held to a single line
    // before the letter is placed.
    LabelClue[0].setWordWrap(false);
    radio::letterInGap(ImageGreek.add(0), Greek::Gamma, LabelClue[0]);
    design::text(Label3, {"-rays are a type of electromagnetic wave.", 2040, 2400, 12270, {}, Alignment::Left});
    radio::letter(ImageGreek.add(1), Greek::Gamma).Move(1740, 2100, 600, 600);
    radio::panel(ShapeClue, LabelClue, 1,
                 {QStringLiteral("Other types of electromagnetic waves include light, x-rays and microwaves. "), 1200,
                  2940, 12870, 1380});
    radio::panel(ShapeClue, LabelClue, 2,
                 {QStringLiteral("Gamma-rays are very high-energy electromagnetic waves."), 1200, 4440, 12870, 1200});
    // As wide as lets both letters' gaps stand inside a line: a gap at a
    // line's break would be dropped with the break.
    design::text(Label6, {"They are released from a nucleus after       -decay or    -decay, if the nucleus still has too "
                          "much energy to be stable.",
                          6000, 1560, 12150, 2070});
    // The last argument numbers the gaps from 0: alpha takes the blanks before the first "-decay",
    // beta those before the second.
    radio::letterInGap(ImageGreek.add(2), Greek::Alpha, Label6, 0);
    radio::letterInGap(ImageGreek.add(3), Greek::Beta, Label6, 1);
}

void frmRadio17::ShowStep()
{
    switch (StepCount) {
    case 1:
        radio::showPanel(ShapeClue[0], LabelClue[0], true);
        ImageGreek[0].setVisible(true);
        break;
    case 2:
        // The note reaches from 2040 down to 3120, over the places of Label3 (2040) and panel 1
        // (2940), so it goes before they appear.
        radio::showPanel(ShapeClue[0], LabelClue[0], false);
        ImageGreek[0].setVisible(false);
        break;
    case 3:
        Label3.setVisible(true);
        ImageGreek[1].setVisible(true);
        break;
    case 4:
    case 5:
        // Steps 4 and 5 less 3 give panels 1 and 2.
        radio::showPanel(ShapeClue[StepCount - 3], LabelClue[StepCount - 3], true);
        break;
    case 6:
        Label6.setVisible(true);
        ImageGreek[2].setVisible(true);
        ImageGreek[3].setVisible(true);
        break;
    case 7:
        cmdGoFast_Click();
        break;
    }
}
