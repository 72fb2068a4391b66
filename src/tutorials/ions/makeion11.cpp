/*
 * Takes calcium through the filling of its shells, the loss of its two outer electrons and the
 * count of the charges that remain. The constructor files the questions under step numbers and
 * ShowStep asks them in order, while callbacks change the drawing between steps. The two outer
 * electrons share one picture, imgElectron4, which one callback reveals and another sends away.
 */
#include "tutorials/ions/makeion11.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon11);

namespace {
constexpr Place kCentre{3900, 6000};
} // namespace

frmMakeIon11::frmMakeIon11()
    : IonAtomPage("frmMakeIon11", true)
{
    designTexts(975, false, true);
    Label3[1].setForeColor(palette::Yellow);
    designAtom(kCentre, 4, "20p20n.svg");
    // The two 4th-shell electrons are one picture, in the shell's upper
    // right quarter.
    design::picture(imgElectron4, {"ions/two_electrons_shell4.svg", kCentre.x + 1372.5, kCentre.y - 2725.6,
                                   1353.1, 1353.1});
    designAnswers({QStringLiteral("give 1 electron away"), QStringLiteral("give 2 electrons away")}, 24, true);
    // 20 protons, 18 electrons after the loss and the smaller of them, 18, for the charges that
    // can pair off; two protons stay unmatched.
    designRows(20, 18, {20, 18, 18});
    designSymbol(QStringLiteral("Ca"), QStringLiteral("2+"), palette::Green, 48, 12400, 7500);
    // The angles are in radians: 0 to 1.5707964 is the quarter turn at the upper right, where the
    // two 4th-shell electrons stand.
    designOutline({&imgShell4, 0, &imgShell3[0], 0, 1.5707964, &imgShell4, &imgShell3[0]}, 4, imgShell3[0], 3);
    // A thin line across the ring between the 3rd and 4th shells at 45
    // degrees, shown and hidden with the outline.
    const Segment s = across(kCentre, 3 * kShellGap, 4 * kShellGap, 0.7853982);
    Line3.setEnds(s.from.x, s.from.y, s.to.x, s.to.y);
    Line3.setBorderColor(palette::Yellow);
    // Being in outlineLines_ is what ties Line3 to the outline; no step here shows it by itself.
    outlineLines_.push_back(&Line3);
    Line3.ZOrder(0);
    designMarkers();

    // Steps 2 to 4 ask about shells 1 to 3. Step 5 has its own question, because the 4th shell
    // takes what is left: 20 - (2 + 8 + 8) = 2.
    shellQuestions(2, 3, magicNumbersClue());
    number(5, 2, clue({"", "We have used up", "18 of calcium's", "20 electrons.", "", "How many are left?", "", ""}),
           [this] { imgElectron4.setVisible(true); });
    // Answer 1 is giving 2 electrons away. The width of the form is far enough to carry the
    // picture past the right edge.
    buttons(kDoStep, 1,
            clue({"", "If calcium gave", "one electron away", "it would still have", "one by itself in",
                  "the 4th shell.", "", ""}),
            [this] { slide(imgElectron4, ScaleWidth(), 0, 40, true); });
    countCharges({kProtonStep, kElectronStep, kCancelStep,
                  QStringLiteral("How many protons are in the calcium nucleus?"),
                  QStringLiteral("How many electrons does the calcium atom have now?"),
                  QStringLiteral("Do the positive protons cancel out all the negative electrons now?"), 20, 18,
                  protonsClue("calcium", 20), electronsClue("calcium", 20, "lost 2."),
                  chargesClue("calcium", 20, "and only 18"), {}});
    finishDesign();
}

void frmMakeIon11::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setCaption(QStringLiteral("Now let's look at calcium"));
        Label1.setVisible(true);
        break;
    case 1:
        showNeutralAtom(QStringLiteral("calcium"), 20, 6, true);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        // Step 2 asks about shell 1, and so on up to step 5 for shell 4.
        askShell(StepCount - 1);
        break;
    case kDoStep:
        Label4.setVisible(false);
        // Step 5 asked for a number, so its box is cleared away before the two answer buttons are
        // offered.
        HideNumberAnswer(*this);
        showSentence(false);
        drawOutline();
        offerChoice(QStringLiteral("What should the calcium atom do to be like a Noble Gas?"));
        break;
    case kProtonStep:
        showPink();
        askProtons();
        break;
    case kElectronStep:
        askElectrons();
        break;
    case kCancelStep:
        askCancel();
        break;
    case 10:
        showOverall(QStringLiteral("Overall, there are two more positive\ncharges than negative charges."));
        break;
    case 11:
        showIonSymbol(QStringLiteral("The symbol for the calcium ion is"));
        break;
    case 12:
        cmdGoFast_Click();
        break;
    }
}
