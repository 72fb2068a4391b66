/*
 * Lays out a bracketed formula, a coloured rule and a question in the constructor, all hidden
 * until ShowStep uncovers them. The colours carry the lesson: the words of the rule pass theirs on
 * to the parts of the example they speak of. Two steps ask for a count through the same labels and
 * number box, and cmdSubmit_Click judges the answer by the current step.
 */
#include "tutorials/balancing/betut10.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut10);

namespace {
// The question and its formula stand left of the number box.
constexpr double kQuestionLeft = 600;
// The question ends at 600 + 6188 = 6788, just short of the number box at 6908. The formula row is
// centred on the same span, at 600 + 3094 = 3694.
constexpr double kQuestionWidth = 6188;
} // namespace

frmBETut10::frmBETut10()
    : SteppedPage(beTutChain(), "frmBETut10")
{
    design::text(Label1.add(0), {"When a formula contains brackets,", 1350});
    formulaLabel(Label1.add(1), QStringLiteral("eg. "), 0, 2430, 48);
    formulaLabel(Label1.add(2), QStringLiteral("Zn("), 0, 2430, 48, LightBlue);
    formulaLabel(Label1.add(3), QStringLiteral("NO"), 0, 2430, 48, LightBlue);
    formulaLabel(Label1.add(4), QStringLiteral(")"), 0, 2430, 48, LightBlue);
    formulaLabel(Label1.add(5), QStringLiteral("2"), 0, 3030, 36, LightBlue);
    formulaLabel(Label1.add(6), QStringLiteral("3"), 0, 3030, 36, LightBlue);
    layFormulaCentred(example(), {}, 7635);

    design::text(Label2.add(0), {"remember to multiply everything", 3870});
    design::Lines rule;
    rule.add(Label2, {4590, {"inside ", " the brackets"}, {Green, Cyan}});
    rule.add(Label2, {5310, {"by the number ", "outside ", "the brackets."}, {Cyan, Yellow, Cyan}});
    rule.add(Label2, {6150, {"How many ", "nitrogen ", "atoms are in"}, {Cyan, BrightBlue, Cyan}, kQuestionLeft,
                      kQuestionWidth});
    const char* formula[7] = {"Zn(", "N", "O", "3", ")", "2", "?"};
    for (int i = 0; i < 7; ++i)
        formulaLabel(Label2.add(9 + i), QString::fromLatin1(formula[i]), 0, i == 3 || i == 5 ? 7590 : 7230,
                     i == 3 || i == 5 ? 24 : 30, i == 1 ? BrightBlue : i == 5 ? Yellow : Cyan);
    layFormulaCentred(span(Label2, 9, 15), {}, kQuestionLeft + kQuestionWidth / 2);

    numberQuestion(txtNumberGuess, cmdSubmit, 6908, 7110, 2);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {8108, 7230});
}

// Gives the labels in reading order, which is not index order: the 3 inside the brackets is entry
// 6 and the 2 outside is entry 5. Laying them out by index would put the 3 after the bracket.
std::vector<Label*> frmBETut10::example()
{
    return {&Label1[1], &Label1[2], &Label1[3], &Label1[6], &Label1[4], &Label1[5]};
}

void frmBETut10::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        break;
    case 1:
        joinFormula(example());
        showAll(example());
        break;
    case 2:
        JoinLabels2(*this, Label2[1], Label2[2], 2);
        showAll(span(Label2, 0, 2));
        // NO and its 3 take the colour of the word "inside "; in the next step the outer 2 takes
        // that of "outside ".
        Label1[3].setForeColor(Label2[1].ForeColor());
        Label1[6].setForeColor(Label2[1].ForeColor());
        break;
    case 3:
        JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
        showAll(span(Label2, 3, 5));
        Label1[5].setForeColor(Label2[4].ForeColor());
        break;
    case kNitrogen:
        JoinLabels3(*this, Label2[6], Label2[7], Label2[8], 2);
        joinFormula(span(Label2, 9, 15));
        showAll(span(Label2, 6, 15));
        AskNumber(*this);
        break;
    case kOxygen:
        HideNumberAnswer(*this);
        // The oxygen question reuses the nitrogen question's labels. The new word has another
        // width, so the line is joined again below, and N goes back to cyan as O and its 3 turn
        // red.
        Label2[7].setCaption(QStringLiteral("oxygen "));
        Label2[7].setForeColor(Red);
        Label2[11].setForeColor(Red);
        Label2[12].setForeColor(Red);
        Label2[10].setForeColor(Cyan);
        JoinLabels3(*this, Label2[6], Label2[7], Label2[8], 2);
        AskNumber(*this);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}

void frmBETut10::cmdSubmit_Click()
{
    // Only the two question steps have an answer to judge.
    if (StepCount != kNitrogen && StepCount != kOxygen)
        return;
    const bool nitrogen = StepCount == kNitrogen;
    // Two nitrate groups hold 2 x 1 = 2 nitrogens and 2 x 3 = 6 oxygens. The comparison is between
    // texts, so "06" does not count as 6.
    if (txtNumberGuess.Text() == (nitrogen ? QStringLiteral("2") : QStringLiteral("6"))) {
        PraiseNumberAnswer(*this);
        return;
    }
    AnswerAgain(txtNumberGuess);
    ShowHelpBox(QString(), QStringLiteral("There are two"), QStringLiteral("nitrate groups"), QString(),
                QStringLiteral("Each group contains"), nitrogen ? QStringLiteral("one") : QStringLiteral("three"),
                nitrogen ? QStringLiteral("nitrogen atom.") : QStringLiteral("oxygen atoms."));
}
