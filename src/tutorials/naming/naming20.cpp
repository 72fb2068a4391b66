/*
 * Builds four rule boxes from the table kRules and reveals one for each step from 1 to 4. The
 * constructor and showBox share one numbering, in which box b owns the lines from kLinesPerBox * b
 * onwards, so a change to it must be made in both. The fourth box also turns the continue control
 * into the way back to the menu.
 */
#include "tutorials/naming/naming20.h"

#include "chemtext/rule_box.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;

REGISTER_PAGE(frmNCTut20);

namespace {

struct Box {
    double left, top;
    const char* lines[frmNCTut20::kLinesPerBox];
};

// Columns start at 1868 and 7748, rows at 1650 and 5370. With boxes of 5655 by 3495 this leaves a
// gap of 225 both ways: 1868 + 5655 = 7523, and 1650 + 3495 = 5145. Rule 4 has an empty fifth
// line, which keeps five labels to a box.
const Box kRules[frmNCTut20::kBoxes] = {
    {1868, 1650, {"RULE 1", "The name of the", "METAL is always the", "FIRST word in the ", "name of the compound."}},
    {7748, 1650, {"RULE 2", "The name of the", "NON-METAL is always", "SECOND, its ending", "changed to -IDE."}},
    {1868, 5370, {"RULE 3", "When OXYGEN is", "also present, the name", "of the NON-METAL", "is changed to -ATE."}},
    {7748, 5370, {"RULE 4", "HYDROGEN", "is the exception", "to the rules.", ""}},
};

} // namespace

frmNCTut20::frmNCTut20()
    : SteppedPage(namingChain(), "frmNCTut20")
{
    design::text(Label1, {"Remember . . . ", 600, 600, 6000, {}, Alignment::Left, palette::SentenceColour,
                          palette::SentencePoints, true});
    for (int b = 0; b < kBoxes; ++b) {
        // The panel and its frame first, so the lines are painted over them.
        Shape& rect = shpRuleRect.add(b);
        Shape& bord = shpRuleBord.add(b);
        std::vector<Label*> lines;
        for (int k = 0; k < kLinesPerBox; ++k) {
            Label& l = lblRule.add(kLinesPerBox * b + k);
            l.setCaption(QString::fromUtf8(kRules[b].lines[k]));
            lines.push_back(&l);
        }
        // At 27.75 pt "NON-METAL is always" is wider than the frame it sits in;
        // at 26 pt every line stands clear inside it.
        DesignRuleBoxLines(rect, bord, lines, kRules[b].left, kRules[b].top, 5655, 3495, 26);
    }
}

void frmNCTut20::showBox(int box)
{
    shpRuleRect[box].setVisible(true);
    shpRuleBord[box].setVisible(true);
    for (int k = 0; k < kLinesPerBox; ++k)
        lblRule[kLinesPerBox * box + k].setVisible(true);
}

void frmNCTut20::ShowStep()
{
    switch (StepCount) {
    case 0:
        break;
    case 1:
    case 2:
    case 3:
        // Steps count from 1 and boxes from 0. These cases are written out by number, so a fifth
        // box would need a case 4 added here.
        showBox(StepCount - 1);
        break;
    case kBoxes:
        showBox(kBoxes - 1);
        // Done together with the last box, one step before cmdGoFast_Click is called.
        makeContinueReturnToMenu();
        break;
    case kBoxes + 1:
        cmdGoFast_Click();
        break;
    }
}
