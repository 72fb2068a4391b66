/*
 * Leads aluminium from a neutral atom to its ion by giving away the three outer electrons. The
 * whole atom appears in one step, so the learner goes straight on to the choice, and the counts of
 * protons and electrons follow. Image1 holds the three outer electrons in one picture: step 1
 * shows it and the callback for kDoStep slides it away.
 */
#include "tutorials/ions/makeion13.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"
#include "shell/palette.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon13);

namespace {
constexpr Place kCentre{3900, 6000};
} // namespace

frmMakeIon13::frmMakeIon13()
    : IonAtomPage("frmMakeIon13", true)
{
    designTexts(975, false);
    Label1.setForeColor(kQuestionGreen);
    Label3[1].setForeColor(palette::Yellow);
    designAtom(kCentre, 3, "13p14n.svg");
    // The three outer electrons, one picture across the top of the atom.
    design::picture(Image1, {"ions/three_electrons_shell3.svg", kCentre.x - 970.4, kCentre.y - 2241.8, 3184.0,
                             1526.4});
    designAnswers({QStringLiteral("receive 5 electrons"), QStringLiteral("give 3 electrons away")}, 24, true);
    designMarkers();
    // The number box and its button take over the places of Shape1 and Shape2, which are read
    // after designMarkers().
    txtNumberGuess.Move(Shape1.Left(), Shape1.Top());
    cmdSubmit.Move(Shape2.Left(), Shape2.Top());
    // 13 protons, 10 electrons after the loss and 10 charges that can pair off, which leaves three
    // protons over.
    designRows(17, 18, {13, 10, 10});
    designSymbol(QStringLiteral("Al"), QStringLiteral("3+"), palette::Green, 48, 12400, 7500);
    // The angles are 135 and 360 degrees in radians; the range leaves out the stretch from 0 to
    // 135 degrees, where the outer electrons stand.
    designOutline({&imgShell2, 0, &imgShell3[0], 2.3561945, 6.2831855, nullptr, nullptr}, 3, imgShell2, 3);
    // Thin lines across the ring between the 2nd and 3rd shells, either
    // side of the middle electron.
    const double angles[2] = {0.89, 1.5707964};
    // The two lines stand at about 51 and 90 degrees and run from radius 2 * kShellGap to 3 *
    // kShellGap.
    for (int k = 0; k < 2; ++k) {
        forms::Line& l = k == 0 ? Line3 : Line4;
        const Segment s = across(kCentre, 2 * kShellGap, 3 * kShellGap, angles[k]);
        l.setEnds(s.from.x, s.from.y, s.to.x, s.to.y);
        l.setBorderColor(palette::Yellow);
        l.ZOrder(0);
        outlineLines_.push_back(&l);
    }
    // This comes after the loop because each line was brought to the front there and could
    // otherwise lie over the electrons.
    Image1.ZOrder(0);

    // Answer 1 is giving 3 electrons away, and the callback then moves them off together.
    buttons(kDoStep, 1,
            clue({"", "It would be very", "difficult for", "aluminium to", "receive as many", "as 5 electrons.", "",
                  ""}),
            [this] { slide(Image1, 0, -Image1.Height(), 40, true); });
    // The expected counts are 13 protons and 13 - 3 = 10 electrons.
    countCharges({kProtonStep, kElectronStep, kCancelStep,
                  QStringLiteral("How many protons are in the aluminium nucleus?    "),
                  QStringLiteral("How many electrons does the aluminium atom have now?"),
                  QStringLiteral("Do the positive protons cancel out all the negative electrons now?"), 13, 10,
                  protonsClue("aluminium", 13, "!!)"), electronsClue("aluminium", 13, "lost 3."),
                  chargesClue("aluminium", 13, "and 10"),
                  std::array{kQuestionOrange, kQuestionBlue, kQuestionViolet}});
    finishDesign();
}

void frmMakeIon13::ShowStep()
{
    switch (StepCount) {
    case 0:
        showNeutralAtom(QStringLiteral("aluminium"), 13, 3);
        break;
    case 1:
        showSentence(true, 4, 6);
        imgShell2.setVisible(true);
        for (Image& e : imgElectron1)
            e.setVisible(true);
        for (Image& e : imgElectron2)
            e.setVisible(true);
        // With 2 and 8 electrons in the inner shells, the three in this picture make up the 13.
        Image1.setVisible(true);
        drawOutline();
        break;
    case kDoStep:
        showSentence(false);
        // The two answers go to the head of the tab order, so the keyboard reaches answer 0 first
        // and then answer 1.
        CmdAnswer[0].setTabIndex(0);
        CmdAnswer[1].setTabIndex(1);
        offerChoice(QStringLiteral("What should the aluminium atom do to be like a Noble gas?"));
        break;
    case kProtonStep:
        askProtons();
        break;
    case kElectronStep:
        askElectrons();
        break;
    case kCancelStep:
        askCancel();
        break;
    case 6:
        showOverall(QStringLiteral("Overall, there are three more positive\ncharges than negative charges."));
        break;
    case 7:
        showIonSymbol(QStringLiteral("\nThe symbol for the aluminium ion is"));
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}
