/*
 * Asks which particle count atoms of one element share, and opens the way on once "protons" is
 * chosen. ShowStep has work for step 0 alone, as this class sends cmdContinue straight to
 * cmdGoFast_Click. Command1_Click compares the button's index with kProtons, so the order of the
 * answers in the constructor and the tests there belong together.
 */
#include "tutorials/isotopes/isotopes3.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/page_design.h"
#include "tutorials/isotopes/isotopes_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmIsotopes3);

namespace {
constexpr int kProtons = 1;
} // namespace

frmIsotopes3::frmIsotopes3()
    : SteppedPage(isotopesChain(), "frmIsotopes3")
{
    // The first answer button takes the focus at once.
    showBeforeFirstStep = true;
    heading.add(Label1, {720, {"All ", "atoms of the same element"}, {Yellow, Cyan}});
    // Kept out of heading, so ShowStep has to show this third label by itself.
    design::text(Label1.add(2), {"have the same number of . . .", 1455});

    const char* answers[3] = {"electrons", "protons", "neutrons"};
    const char* pictures[3] = {"atoms/electron.svg", "atoms/proton.svg", "atoms/neutron.svg"};
    for (int i = 0; i < 3; ++i) {
        // Button and picture share a top, 1440 apart from row to row: 2760, 4200 and 5640.
        const double top = 2760 + i * 1440;
        design::button(Command1.add(i), {QString::fromUtf8(answers[i]), 6600, top, 2655, 975, Yellow, 30, true});
        design::picture(Image1.add(i), {pictures[i], 5280, top, 975, 975, true});
    }
    Command1.Click = [this](int i) { Command1_Click(i); };
    design::praise(lblPraise, {5400, 7320});
    cmdContinue.setEnabled(false);
}

void frmIsotopes3::ShowStep()
{
    if (StepCount != 0)
        return;
    heading.joinAndShow(*this);
    Label1[2].setVisible(true);
    Command1[0].SetFocus();
}

void frmIsotopes3::Command1_Click(int index)
{
    if (index == kProtons) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        for (CommandButton& b : Command1)
            b.setEnabled(false);
        cmdContinue.setEnabled(true);
        cmdContinue.SetFocus();
    } else if (index == 0) {
        // Each wrong answer has its own hint, and the buttons stay enabled for another try.
        ShowHelpBox(QStringLiteral("An atom which"), QStringLiteral("loses or gains"), QStringLiteral("electrons to"),
                    QStringLiteral("become an ion"), QStringLiteral("is still an atom"),
                    QStringLiteral("of the same element."));
    } else {
        ShowHelpBox(QStringLiteral("Atoms of the"), QStringLiteral("same element"),
                    QStringLiteral("may have different"), QStringLiteral("numbers of neutrons."));
    }
}
