/*
 * A short page that brings in its text in two steps and calls cmdGoFast_Click on the third.
 * ShowStep never touches the heading or the picture, only the Label3 array.
 */
#include "tutorials/ions/makeion17.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

REGISTER_PAGE(frmMakeIon17);

frmMakeIon17::frmMakeIon17()
    : SteppedPage(makeIonChain(), "frmMakeIon17")
{
    design::text(Label1, {QStringLiteral("Special Case 3"), 360, {}, {}, {}, Alignment::Center, palette::Yellow,
                          palette::SentencePoints, true});
    design::picture(Image1, {"ions/big_atom.svg", 9000, 2200, 5900, 5900, true});
    design::text(Label3.add(0), {QStringLiteral("BIG Atoms"), 1800, 600, 8200, 1800, Alignment::Center,
                                 palette::Magenta, 72});
    design::text(Label3.add(1), {QStringLiteral("Atoms which have more than "), 4400, 600, 4100, 735,
                                 Alignment::Left});
    // A label of its own lets the number be magenta. It starts at 600 + 4100 = 4700, the right
    // edge of the label before it.
    design::text(Label3.add(2), {QStringLiteral("20"), 4400, 4700, 4100, 735, Alignment::Left, palette::Magenta});
    design::text(Label3.add(3), {QStringLiteral("electrons follow more complex rules which we will not cover here."),
                                 5135, 600, 8200, 2205});
    setScaleMode(ScaleMode::Pixels);
}

void frmMakeIon17::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label3[0].setVisible(true);
        break;
    case 1:
        // Joined while still hidden, so the labels are not seen to move. Label 3 is left out
        // because it stands on the line below, at 4400 + 735 = 5135.
        JoinLabels2(*this, Label3[1], Label3[2], 2);
        for (int i = 1; i <= 3; ++i)
            Label3[i].setVisible(true);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
