/*
 * Teaches the hydroxide rule and then one example, copper hydroxide, with ShowStep revealing text
 * that the constructor has already laid out. Multi-coloured lines go through design::Lines groups,
 * and single-coloured ones are switched on by index beside them. No caption changes after
 * construction, and the last step calls cmdGoFast_Click.
 */
#include "tutorials/naming/naming17.h"

#include "forms/pages.h"
#include "tutorials/naming/naming_chain.h"

using namespace forms;
using namespace palette;

REGISTER_PAGE(frmNCTut17);

frmNCTut17::frmNCTut17()
    : SteppedPage(namingChain(), "frmNCTut17")
{
    rule.add(Label1, {480, {"When ", "hydrogen ", "combines with"}, {Cyan, White, Cyan}});
    rule.add(Label2, {1215, {"a ", "metal ", "and ", "oxygen", ", the second word"}, {Cyan, Yellow, Cyan, Red, Cyan}});
    design::text(Label3.add(0), {"in the name of the compound is", 1950});
    // The pieces carry their own word spaces, so "hydr" has none at its end and reads as one word
    // with "oxide".
    hydroxide.add(Label4, {2685, {"hydr", "oxide"}, {Cyan, Red}});
    // Index 2 follows the two pieces of "hydroxide" and is left out of their group, so it can wait
    // for step 2.
    design::text(Label4.add(2), {"For example . . .", 3630, 1200, 6000, {}, Alignment::Left});
    example.add(Label5, {4365, {"copper", ", ", "hydrogen ", "and ", "oxygen"}, {BrightBlue, Cyan, White, Cyan, Red}});
    design::text(Label6.add(0), {"combine to form", 5100});
    copperHydroxide.add(Label7, {5835, {"copper ", "hydr", "oxide"}, {BrightBlue, Cyan, Red}});
}

void frmNCTut17::ShowStep()
{
    switch (StepCount) {
    case 0:
        rule.joinAndShow(*this);
        Label3[0].setVisible(true);
        break;
    case 1:
        hydroxide.joinAndShow(*this);
        break;
    case 2:
        Label4[2].setVisible(true);
        example.joinAndShow(*this);
        Label6[0].setVisible(true);
        break;
    case 3:
        copperHydroxide.joinAndShow(*this);
        break;
    case 4:
        cmdGoFast_Click();
        break;
    }
}
