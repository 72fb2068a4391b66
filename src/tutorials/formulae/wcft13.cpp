/*
 * Works out that one calcium ion takes two hydroxide ions, then explains the brackets in Ca(OH)2.
 * A right number adds the second hydroxide at once, and the next step redraws the three pieces
 * joined. From BlinkStep on, the formula is on the page and Timer1 blinks its "2", through the
 * first help box, until BracketsStep stops it.
 */
#include "tutorials/formulae/wcft13.h"
#include "shell/page_design.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT13);

namespace {
// The formula's other labels hang from this top: the subscript at 6240 + 720 = 6960, the line "The
// formula is" at 6240 - 735 = 5505.
constexpr double kFormulaTop = 6240;
} // namespace

frmWCFT13::frmWCFT13()
    : WcftQuestionPage("frmWCFT13", {{"OH", 5}, {"OH", 6}, {"Ca", 1}})
{
    design::praise(lblPraise, {8468, 7140, 5055, 975});
    title.add(Label1, {360, {"To make ", "calcium ", "hydroxide"}, {Cyan, CalciumWord, HydroxideWord}});
    question.add(Label3, {5460, {"how many ", "hydroxide ", "", "ions"}, {Cyan, HydroxideWord, Cyan, Cyan}});
    questionEnd.add(Label4, {6135, {"are needed for each ", "calcium", "?"}, {Cyan, CalciumWord, Cyan}});

    formula.add(Label5, {kFormulaTop, {"Ca", "(OH)"}, {CalciumWord, HydroxideWord}, {}, {}, 1695, Alignment::Left,
                         Cyan, 72});
    // The formula line has taken indexes 0 and 1, so the labels added singly start at 2. They are
    // not part of that line, and BlinkStep has to show them itself.
    design::text(Label5.add(2), {"2", kFormulaTop + 720, 0, 600, 1140, Alignment::Left, HydroxideWord, 48});
    design::text(Label5.add(3), {"The formula is", kFormulaTop - 735});

    squares(Shape0, {{3731, 3060}, {9251, 2220}, {9251, 3900}});
    squares(Shape1, {{5351, 3030}, {6851, 2280}, {6851, 3780}});

    numberQuestion(txtNumberGuess, cmdSubmit, 4091, 6900, 6731, 7140);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };

    design::timer(Timer1, 200);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

// Calcium's 2 positive charges need two hydroxides of one negative charge each. A wrong number
// returns before anything is drawn, so the second hydroxide does not give the answer away.
void frmWCFT13::cmdSubmit_Click()
{
    if (!numberIsRight(2, {{"How many single", "negative charges", "are needed to cancel", "2", "positive charges?"}}))
        return;
    drawIon(Ion2, Shape0[2]);
    PraiseNumberAnswer(*this);
}

void frmWCFT13::Timer1_Timer() { wcft::blink(Label5[2]); }

void frmWCFT13::ShowStep()
{
    switch (StepCount) {
    case 0:
        title.joinAndShow(*this);
        drawIons({{Ion1, Shape0[1]}, {Ion3, Shape0[0]}});
        break;
    case NumberStep:
        askHowMany(question, questionEnd);
        break;
    case 2:
        putAwayHowMany(question, questionEnd);
        drawIons({{Ion1, Shape1[1]}, {Ion2, Shape1[2]}, {Ion3, Shape1[0]}}, true);
        break;
    case BlinkStep: {
        formula.joinAndShow(*this);
        // The "2" follows "(OH)" as a subscript.
        const Label& oh = Label5[1];
        // This must follow joinAndShow, which settles where "(OH)" stands: with its left at 7000
        // and a width of 1900, the "2" goes to 8900.
        Label5[2].setLeft(oh.Left() + oh.Width());
        Label5[2].setVisible(true);
        Label5[3].setVisible(true);
        Timer1.setEnabled(true);
        break;
    }
    case 4:
        ShowHelpBox(QStringLiteral("Note the brackets"), QStringLiteral("around (OH),"),
                    QStringLiteral("this is because we"), QStringLiteral("have 2 complete"),
                    QStringLiteral("hydroxide ions."), QStringLiteral("Each has one oxygen"),
                    QStringLiteral("and one hydrogen."));
        break;
    case BracketsStep:
        // The contrast is in the oxygen: CaOH2 counts one, while Ca(OH)2 counts two, because the 2
        // then applies to the whole bracket.
        ShowHelpBoxChem(QStringLiteral("If we left out the"), QStringLiteral("brackets and wrote"),
                        QStringLiteral("CaOH2"), QStringLiteral("it would mean"), QStringLiteral("1 calcium,"),
                        QStringLiteral("2 hydrogens and"), QStringLiteral("only 1 oxygen."));
        Timer1.setEnabled(false);
        // The blinking may have stopped while the "2" was hidden, so it is shown again for good.
        Label5[2].setVisible(true);
        break;
    case BracketsStep + 1:
        cmdGoFast_Click();
        break;
    }
}
