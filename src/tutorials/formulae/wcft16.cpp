/*
 * Sets out four rules for writing formulae, one more at each step, with the earlier ones left
 * standing. A rule is a group of two or three lines built in the constructor, so one call shows or
 * hides it whole. After the fourth rule, ReturnStep calls makeContinueReturnToMenu.
 */
#include "tutorials/formulae/wcft16.h"

#include "forms/pages.h"
#include "tutorials/formulae/wcft_chain.h"

using namespace palette;

REGISTER_PAGE(frmWCFT16);

frmWCFT16::frmWCFT16()
    : SteppedPage(wcftChain(), "frmWCFT16")
{
    rule[0].add(Label1, {480, {"1. The symbol of the ", "POSITIVE ", "ion"}, {Cyan, Red, Cyan}});
    rule[0].add(Label1, {1215, {"is always written ", "first", "."}, {Cyan, Red, Cyan}});
    rule[1].add(Label2, {2280, {"2. The symbol of the ", "NEGATIVE ", "ion"}, {Cyan, BrightBlue, Cyan}});
    rule[1].add(Label2, {3015, {"is always written ", "second", "."}, {Cyan, BrightBlue, Cyan}});
    rule[2].add(Label3, {4080, {"3. The ", "number ", "of each ion present is"}, {Cyan, Yellow, Cyan}});
    rule[2].add(Label3, {4815, {"written ", "after ", "the symbol of the ion."}, {Cyan, Yellow, Cyan}});
    rule[3].add(Label4, {5880, {"4. Use ", "brackets ", "if the ion contains"}, {Cyan, Orange, Cyan}});
    rule[3].add(Label4, {6615, {"more than one element ", "AND"}, {Cyan, Orange}});
    rule[3].add(Label4, {7350, {"there is more than one of that ion."}});
}

void frmWCFT16::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Every rule is joined once here and hidden again, so later steps need only make a rule
        // visible. Rule 0 is shown after the loop, which would otherwise hide it.
        for (const design::Lines& r : rule) {
            r.joinAndShow(*this);
            r.setVisible(false);
        }
        rule[0].setVisible(true);
        break;
    case 1:
    case 2:
    case 3:
        // The step number is also the rule's index, one less than the number printed: step 2 shows
        // rule[2], which begins "3. The ".
        rule[StepCount].setVisible(true);
        break;
    case ReturnStep:
        makeContinueReturnToMenu();
        break;
    case ReturnStep + 1:
        cmdGoFast_Click();
        break;
    }
}
