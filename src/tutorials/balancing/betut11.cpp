/*
 * Shows how a leading coefficient works on a formula that has its own bracket multiplier, then
 * asks three counts in a row. The steps kZinc, kNitrogen and kOxygen share one question line, one
 * formula row and one number box, and askAbout swaps the element's name and colour. Each later
 * question first hides the previous answer. cmdSubmit_Click finds the expected number from the
 * distance between the current step and kZinc.
 */
#include "tutorials/balancing/betut11.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut11);

frmBETut11::frmBETut11()
    : SteppedPage(beTutChain(), "frmBETut11")
{
    design::Lines opening;
    opening.add(Label2, {1290, {"If a ", "2 ", "is placed"}, {Cyan, Yellow, Cyan}});
    design::text(Label1.add(0), {"in front of the formula", 2130});
    formulaLabel(Label1.add(1), QStringLiteral("2 "), 0, 2970, 48, Yellow);
    formulaLabel(Label1.add(2), QStringLiteral("Zn("), 0, 2970, 48, LightBlue);
    formulaLabel(Label1.add(3), QStringLiteral("NO"), 0, 2970, 48, LightBlue);
    formulaLabel(Label1.add(4), QStringLiteral(")"), 0, 2970, 48, LightBlue);
    formulaLabel(Label1.add(5), QStringLiteral("2"), 0, 3570, 36, LightBlue);
    formulaLabel(Label1.add(6), QStringLiteral("3"), 0, 3570, 36, LightBlue);
    layFormulaCentred(example(), {}, 7635);

    // Empty labels that fill entries 3 to 5, so that the question's words get 6 to 8, the indices
    // ShowStep and askAbout use.
    for (int i = 3; i <= 5; ++i)
        design::text(Label2.add(i), {QString(), 0, 0, 0});
    opening.add(Label2, {6210, {"How many ", "zinc ", "atoms are in"}, {Cyan, Orange, Cyan}, 600, 6188});
    // The coefficient keeps its place; the formula after it is centred on
    // the span it starts with, right of the coefficient.
    formulaLabel(Label2.add(16), QStringLiteral("2 "), 2588, 7290, 30, Yellow);
    // Split as "Zn" and "(N" so that zinc alone can be orange. The nitrogen step moves the bracket
    // over, to "Zn(" and "N", so that N alone can be coloured.
    const char* formula[7] = {"Zn", "(N", "O", "3", ")", "2", "?"};
    for (int i = 0; i < 7; ++i)
        formulaLabel(Label2.add(9 + i), QString::fromLatin1(formula[i]), 0, i == 3 || i == 5 ? 7650 : 7290,
                     i == 3 || i == 5 ? 24 : 30, i == 0 ? Orange : Cyan);
    layFormula(span(Label2, 9, 15), {}, Label2[16].Left() + Label2[16].Width());

    numberQuestion(txtNumberGuess, cmdSubmit, 6908, 7170, 2);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {8108, 7290});
}

std::vector<Label*> frmBETut11::example()
{
    return {&Label1[1], &Label1[2], &Label1[3], &Label1[6], &Label1[4], &Label1[5]};
}

// Sets the element's word before joining, since its width moves the words around it, and opens the
// number box last. From the second question on, the caller has to hide the old answer first.
void frmBETut11::askAbout(const QString& element, Colour colour)
{
    Label2[7].setCaption(element);
    Label2[7].setForeColor(colour);
    JoinLabels3(*this, Label2[6], Label2[7], Label2[8], 2);
    AskNumber(*this);
}

void frmBETut11::ShowStep()
{
    switch (StepCount) {
    case 0:
        JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
        showAll(span(Label2, 0, 2));
        Label1[0].setVisible(true);
        break;
    case 1:
        joinFormula(example());
        showAll(example());
        break;
    case kZinc:
        joinFormula(span(Label2, 9, 15));
        // Reaches to 16 to include the coefficient, which joinFormula above is not given.
        showAll(span(Label2, 6, 16));
        askAbout(QStringLiteral("zinc "), Orange);
        break;
    case kNitrogen:
        HideNumberAnswer(*this);
        Label2[9].setCaption(QStringLiteral("Zn("));
        Label2[10].setCaption(QStringLiteral("N"));
        // Both captions have just changed width, so the row has to be closed up again.
        joinFormula(span(Label2, 9, 15));
        Label2[10].setForeColor(BrightBlue);
        Label2[14].setForeColor(Magenta);
        Label2[9].setForeColor(Cyan);
        askAbout(QStringLiteral("nitrogen "), BrightBlue);
        break;
    case kOxygen:
        HideNumberAnswer(*this);
        Label2[11].setForeColor(Red);
        Label2[12].setForeColor(Red);
        Label2[10].setForeColor(Cyan);
        askAbout(QStringLiteral("oxygen "), Red);
        break;
    case 5:
        cmdGoFast_Click();
        break;
    }
}

void frmBETut11::cmdSubmit_Click()
{
    if (StepCount < kZinc || StepCount > kOxygen)
        return;
    // Indexed by StepCount - kZinc, so the three step constants must stay consecutive and in this
    // order. Zinc is 2 x 1 = 2, nitrogen 2 x 2 x 1 = 4 and oxygen 2 x 2 x 3 = 12.
    static const char* const right[3] = {"2", "4", "12"};
    if (txtNumberGuess.Text() == QLatin1String(right[StepCount - kZinc])) {
        PraiseNumberAnswer(*this);
        return;
    }
    AnswerAgain(txtNumberGuess);
    QString line6, line7;
    switch (StepCount) {
    case kZinc: line6 = QStringLiteral("one"); line7 = QStringLiteral("zinc atom."); break;
    case kNitrogen: line6 = QStringLiteral("two"); line7 = QStringLiteral("nitrogen atoms."); break;
    // Can only be the oxygen step, as the check at the top has turned the other steps away.
    default: line6 = QStringLiteral("two groups of"); line7 = QStringLiteral("three oxygen atoms."); break;
    }
    ShowHelpBoxChem(QString(), QStringLiteral("There are two"), QStringLiteral("Zn(NO3)2 groups"), QString(),
                    QStringLiteral("Each group contains"), line6, line7);
}
