/*
 * Places a whole equation by measured label widths, then leads from the rule through a blinking
 * hint to two counts of oxygen, before and after the coefficients appear. The six labels from
 * Label2[9] on serve in turn as the note, the first question and the second question, so their
 * captions are replaced and joined again each time. Timer1 runs only between kBlink and the step
 * after it. The answers come from the current step in cmdSubmit_Click.
 */
#include "tutorials/balancing/betut12.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut12);

namespace {
constexpr double kLetters = 4650;
constexpr double kSubscripts = 4890;

// Adds one compound's labels from index first on and lays them out from left. A part that starts
// with a digit becomes a small lowered subscript, so {"C", "O", "2"} gives two letters on the line
// and a lowered 2. Parts must not be empty, because their first character is read.
void formula(ControlArray<Label>& labels, int first, const QStringList& parts, double left)
{
    std::vector<Label*> row;
    for (int i = 0; i < parts.size(); ++i) {
        const bool digit = parts[i].front().isDigit();
        row.push_back(&formulaLabel(labels.add(first + i), parts[i], 0, digit ? kSubscripts : kLetters,
                                    digit ? 24 : 30));
    }
    std::vector<Script> scripts;
    for (Label* l : row)
        scripts.push_back(l->Caption().front().isDigit() ? Script::Lowered : Script::Line);
    layFormula(row, scripts, left);
    // Puts the subscripts at the page's own height, whatever top the layout has given them.
    for (Label* l : row)
        if (l->Caption().front().isDigit())
            l->setTop(kSubscripts);
}
} // namespace

frmBETut12::frmBETut12()
    : SteppedPage(beTutChain(), "frmBETut12")
{
    lines.add(Label2, {1290, {"When an element is in ", "more ", " than"}, {Cyan, Yellow, Cyan}});
    lines.add(Label2, {2010, {"one ", "reactant or product,"}, {Yellow, Cyan}});
    lines.add(Label2, {2730, {"remember to ", "add ", "them all together. "}, {Cyan, Yellow, Cyan}});
    design::text(Label2.add(8), {"For example . . .", 3450, 1748, 6000, {}, Alignment::Left});
    lines.add(Label2, {6570, {" Note that ", "oxygen ", "is"}, {Cyan, Red, Cyan}});
    lines.add(Label2, {7410, {"in ", "2 ", "products."}, {Cyan, Yellow, Cyan}});
    design::text(Label2.add(15), {"Now the equation is balanced.", 5730});

    // The coefficients stand where the design puts them, each formula after
    // its own; C3H8 and the signs are spaced to match.
    formulaLabel(Label7.add(0), QStringLiteral("4"), 10921, kLetters, 30, Yellow);
    formulaLabel(Label7.add(1), QStringLiteral("3"), 7921, kLetters, 30, Yellow);
    formulaLabel(Label7.add(2), QStringLiteral("5"), 5041, kLetters, 30, Yellow);
    // All three coefficients are single digits in the same size, so one width serves to start each
    // formula right after its number.
    const double digit = Label7[0].Width();
    formula(Label5, 0, {"O", "2"}, 5041 + digit);
    formula(Label6, 0, {"C", "O", "2"}, 7921 + digit);
    formula(Label6, 3, {"H", "2", "O"}, 10921 + digit);
    // Laid out from 0 first to learn where it ends, then moved as a whole so that its right edge
    // falls at 4201 - 300 = 3901. If it measured 2000, each label would move by 1901.
    formula(Label4, 0, {"C", "3", "H", "8"}, 0);
    const double c3h8 = Label4[3].Left() + Label4[3].Width();
    for (int i = 0; i < 4; ++i)
        Label4[i].setLeft(Label4[i].Left() + 4201 - 300 - c3h8);
    const double middle = kLetters + Label4[0].Height() / 2;
    // 4621 is midway between 4201 and the 5 at 5041.
    plusSign(Line1.add(1), Line2.add(1), 4621, middle, 210);
    const double o2End = Label5[1].Left() + Label5[1].Width();
    // The arrow keeps 300 clear on both sides, from the end of O2 to the 3 in front of CO2.
    equationArrow(Line3.add(1), Line4.add(1), Line5.add(1), o2End + 300, 7921 - 300, middle);
    const double co2End = Label6[2].Left() + Label6[2].Width();
    // Centred between the end of CO2 and the 4 at 10921; an end at 9521 would give 10221.
    plusSign(Line1.add(0), Line2.add(0), (co2End + 10921) / 2, middle, 210);

    design::placeholder(Shape1, 1748, 5730, 8295, 855);
    numberQuestion(txtNumberGuess, cmdSubmit, 10388, 6450, 2);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    // Right of where the second question line ends, so the praise never
    // runs on from "of the equation?".
    design::praise(lblPraise, {9600, 7650});
    design::timer(Timer1, 300, [this] { Timer1_Timer(); });
}

// Leaves out Label7, so the equation first appears without its coefficients.
void frmBETut12::showEquation()
{
    showAll(Label4);
    showAll(Label5);
    showAll(Label6);
    for (int i = 0; i < 2; ++i)
        showPlus(Line1[i], Line2[i]);
    showArrow(Line3[1], Line4[1], Line5[1]);
}

void frmBETut12::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Joins every line in one go, including the note that is not shown until kBlink.
        for (const design::LabelRow& row : lines.rows())
            joinLabels(*this, row, 2);
        showAll(span(Label2, 0, 4));
        break;
    case 1:
        showAll(span(Label2, 5, 7));
        break;
    case 2:
        Label2[8].setVisible(true);
        break;
    case 3:
        showEquation();
        break;
    case kBlink:
        showAll(span(Label2, 9, 14));
        Timer1.setEnabled(true);
        break;
    case kOxygenRight:
        // The timer is stopped before the colour is set, since its last tick may have left the
        // oxygens cyan. Entry 1 is the O of CO2 and entry 5 the O of H2O.
        Timer1.setEnabled(false);
        Label6[1].setForeColor(Red);
        Label6[5].setForeColor(Red);
        setCaptions(span(Label2, 9, 14), {QStringLiteral("How many "), QStringLiteral("oxygen "),
                                          QStringLiteral("atoms are on the"), QString(),
                                          QStringLiteral("right hand side "), QStringLiteral("of the equation?")});
        // The new captions are centred in Shape1, beside the number box. The labels are still
        // visible from the blinking step, so nothing has to show them here.
        JoinLabelsInShape3(*this, Shape1, Label2[9], Label2[10], Label2[11], 2);
        JoinLabelsInShape3(*this, Shape1, Label2[12], Label2[13], Label2[14], 0);
        AskNumber(*this);
        break;
    case 6:
        HideNumberAnswer(*this);
        showAll(span(Label2, 9, 14), false);
        showAll(Label7);
        Label2[15].setVisible(true);
        break;
    case kOxygenNow:
        setCaptions(span(Label2, 9, 14), {QStringLiteral("How many "), QStringLiteral("oxygen "),
                                          QStringLiteral("atoms are on"), QStringLiteral("the right hand side "),
                                          QStringLiteral("now"), QStringLiteral("?")});
        Label2[12].setForeColor(Cyan);
        JoinLabelsInShape3(*this, Shape1, Label2[9], Label2[10], Label2[11], 2);
        JoinLabelsInShape3(*this, Shape1, Label2[12], Label2[13], Label2[14], 2);
        // Needed here because the step before has hidden these six labels.
        showAll(span(Label2, 9, 14));
        AskNumber(*this);
        break;
    case 8:
        cmdGoFast_Click();
        break;
    }
}

void frmBETut12::cmdSubmit_Click()
{
    if (StepCount != kOxygenRight && StepCount != kOxygenNow)
        return;
    const bool first = StepCount == kOxygenRight;
    // Without coefficients the right side has 2 + 1 = 3 oxygens; with 3 CO2 and 4 H2O it has 3 x 2
    // + 4 x 1 = 10.
    if (txtNumberGuess.Text() == (first ? QStringLiteral("3") : QStringLiteral("10"))) {
        PraiseNumberAnswer(*this);
        return;
    }
    AnswerAgain(txtNumberGuess);
    if (first)
        ShowHelpBoxChem(QString(), QStringLiteral("There are two"), QStringLiteral("oxygen atoms in"),
                        QStringLiteral("CO2"), QString(), QStringLiteral("plus one oxygen in"), QStringLiteral("H2O"));
    else
        ShowHelpBoxChem(QString(), QStringLiteral("There are 3 groups"), QStringLiteral("of 2 oxygen atoms in"),
                        QStringLiteral("3 CO2 (ie. 6)"), QString(), QStringLiteral("plus 4 oxygen in"),
                        QStringLiteral("4 H2O"));
}

void frmBETut12::Timer1_Timer()
{
    // One label's colour decides for both, which keeps the two oxygens in step.
    const Colour next = Label6[1].ForeColor() == Red ? Cyan : Red;
    Label6[1].setForeColor(next);
    Label6[5].setForeColor(next);
}
