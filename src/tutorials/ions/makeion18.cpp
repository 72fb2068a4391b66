/*
 * Sums up the rule in three steps of text: the claim, the atomic number it rests on, and a lead-in
 * to what follows. The constructor places the labels, and ShowStep reveals them before calling
 * cmdGoFast_Click.
 */
#include "tutorials/ions/makeion18.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/ions/makeion_chain.h"

using namespace forms;

REGISTER_PAGE(frmMakeIon18);

frmMakeIon18::frmMakeIon18()
    : SteppedPage(makeIonChain(), "frmMakeIon18")
{
    design::text(Label1, {QStringLiteral("Now you should be able to work out the type of ion any atom will form,"),
                          1800, {}, {}, 1470, Alignment::Center, palette::Cyan, palette::SentencePoints, true});
    design::text(Label2.add(0), {QStringLiteral("just by knowing the "), 3400, 600, 7035, 735, Alignment::Left});
    // Starts at 600 + 7035 = 7635, the first label's right edge, until step 1 joins the two.
    design::text(Label2.add(1), {QStringLiteral("atomic number"), 3400, 7635, 7035, 735, Alignment::Left,
                                 palette::Magenta});
    design::text(Label2.add(2), {QStringLiteral("(the number of protons in the nucleus)"), 4135});
    design::text(Label3, {QStringLiteral("Remember . . . ."), 6000, {}, {}, {}, Alignment::Center, palette::LightBlue});
}

void frmMakeIon18::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        break;
    case 1:
        JoinLabels2(*this, Label2[0], Label2[1], 2);
        // Shows all three labels, though only the first two were joined: the third has its own
        // line, 735 lower.
        for (Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
