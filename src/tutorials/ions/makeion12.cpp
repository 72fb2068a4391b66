/*
 * Shows oxygen taking two electrons into its outer shell, then has the learner count the charges
 * and read the ion's symbol. The atom appears with its shells already filled, so the first
 * question is the choice at kDoStep. The two arriving electrons are one picture, Image1, which no
 * step shows; the callback for kDoStep slides it into the gap left in the 2nd shell.
 */
#include "tutorials/ions/makeion12.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/page_design.h"
#include "shell/palette.h"

using namespace forms;
using namespace makeions;

REGISTER_PAGE(frmMakeIon12);

namespace {
constexpr Place kCentre{3900, 6000};
} // namespace

frmMakeIon12::frmMakeIon12()
    : IonAtomPage("frmMakeIon12", true)
{
    designTexts(975, false);
    Label1.setForeColor(kQuestionGreen);
    Label3[1].setForeColor(palette::Yellow);
    // Electrons 2 and 3 of the 2nd shell stand in its lower right quarter,
    // where the two arriving electrons will go.
    designAtom(kCentre, 2, "8p8n.svg", 202.5);
    design::picture(Image1, {"ions/two_electrons_shell2.svg", kCentre.x + 446.5, kCentre.y + 446.5, 1066.8, 1066.8});
    designAnswers({QStringLiteral("give 6 electrons away"), QStringLiteral("receive 2 extra electrons")}, 24, true);
    // The number box stands beside the question all along.
    designMarkers();
    // These moves copy the positions that Shape1 and Shape2 have at this moment, so they have to
    // follow designMarkers().
    txtNumberGuess.Move(Shape1.Left(), Shape1.Top());
    cmdSubmit.Move(Shape2.Left(), Shape2.Top());
    // The braces hold 8 protons, 10 electrons after the gain and the smaller of them, 8, so two
    // electrons are left unpaired.
    designRows(17, 18, {8, 10, 8});
    designSymbol(QStringLiteral("O"), QStringLiteral("2-"), palette::Green, 48, 12400, 7500);
    // 4.712389 radians is 270 degrees: the outline covers three quarters and leaves open the lower
    // right one, from 270 to 360 degrees.
    designOutline({&imgShell2, 0, &imgShell1, 0, 4.712389, nullptr, nullptr}, 3, imgShell2, 3);
    // Three black strokes hide the 2nd ring's lower right quarter, the part
    // the outline leaves out.
    const double r = 2 * kShellGap - 22;
    // Each stroke has a share of 30 degrees (0.5235988 radians), so three fill the open quarter.
    // With 0.08 radians, about 4.6 degrees, added at both ends, the first runs from about 265.4 to
    // 304.6 degrees and the second begins at about 295.4.
    for (int k = 0; k < 3; ++k) {
        forms::Line& l = k == 0 ? Line3 : k == 1 ? Line4 : Line5;
        // Each stroke reaches a little past its neighbour, so no speck of
        // the ring shows where two meet.
        const Place a = onCircle(kCentre, r, 4.712389 + k * 0.5235988 - 0.08);
        const Place b = onCircle(kCentre, r, 4.712389 + (k + 1) * 0.5235988 + 0.08);
        l.setEnds(a.x, a.y, b.x, b.y);
        l.setBorderColor(palette::Black);
        // A straight stroke cuts across the curve of the ring, so it must be wide enough to cover
        // the arc as well as the chord.
        l.setBorderWidth(15);
        l.ZOrder(0);
        outlineLines_.push_back(&l);
    }
    // The strokes were each brought to the front and lie in the same quarter as Image1, so the
    // electrons have to come forward last or they would be covered.
    Image1.ZOrder(0);
    designRuleBox({QStringLiteral("Remember, when atoms form NEGATIVE ions, we change the ending of the element "
                                  "name to ~IDE."),
                   QStringLiteral("Oxygen atoms form oxide ions.")},
                  {0, 1},
                  kRuleReach);

    buttons(kDoStep, 1,
            clue({"", "It would be very", "difficult for", "oxygen to give", "away as many as", "6 electrons.", "",
                  ""}),
            [this] { slideInFromRight(Image1, 40); });
    // The expected counts are 8 protons and 8 + 2 = 10 electrons; the array at the end gives the
    // three questions a colour each.
    countCharges({kProtonStep, kElectronStep, kCancelStep,
                  QStringLiteral("How many protons are in the oxygen nucleus?    "),
                  QStringLiteral("How many electrons does the oxygen atom have now?"),
                  QStringLiteral("Do the positive protons cancel out all the negative electrons now?"), 8, 10,
                  protonsClue("oxygen", 8, "!!)"), electronsClue("oxygen", 8, "gained 2."),
                  chargesClue("oxygen", 8, "and 10"),
                  std::array{kQuestionOrange, kQuestionBlue, kQuestionViolet}});
    finishDesign();
}

void frmMakeIon12::ShowStep()
{
    switch (StepCount) {
    case 0:
        showNeutralAtom(QStringLiteral("oxygen"), 8, 3);
        break;
    case 1:
        showSentence(true, 4, 6);
        imgShell2.setVisible(true);
        for (Image& e : imgElectron1)
            e.setVisible(true);
        // Six electrons appear; 2 and 3 stay hidden because Image1 will fill their places.
        for (int i : {0, 1, 4, 5, 6, 7})
            imgElectron2[i].setVisible(true);
        drawOutline();
        break;
    case kDoStep:
        showSentence(false);
        offerChoice(QStringLiteral("What should the oxygen atom do to be like a Noble gas?"));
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
        showOverall(QStringLiteral("Overall, there are two more negative\ncharges than positive charges."));
        break;
    case 7:
        showIonSymbol(QStringLiteral("\nThe symbol for the oxide ion is"));
        break;
    case 8:
        // Both lines of the rule come up in one step here, and the next step hides them with their
        // box.
        ShapeClue[0].setVisible(true);
        LabelClue[0].setVisible(true);
        LabelClue[1].setVisible(true);
        break;
    case 9:
        ShapeClue[0].setVisible(false);
        LabelClue[0].setVisible(false);
        LabelClue[1].setVisible(false);
        break;
    case 10:
        cmdGoFast_Click();
        break;
    }
}
