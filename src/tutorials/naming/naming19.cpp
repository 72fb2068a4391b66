/*
 * Closes the lesson with one sentence shown in two halves, Label1 at step 0 and Label2 at step 1,
 * followed by "Remember . . . " at step 2. The constructor sets all the text, and step 3 calls
 * cmdGoFast_Click.
 */
#include "tutorials/naming/naming19.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

REGISTER_PAGE(frmNCTut19);

frmNCTut19::frmNCTut19()
    : SteppedPage(namingChain(), "frmNCTut19")
{
    design::texts(Label1, {{"Now you should be able to", 1560}, {"determine the name of any compound,", 2295}});
    design::texts(Label2, {{"if you are told", 3030}, {"the elements it is made up of.", 3765}});
    design::text(Label3, {"Remember . . . ", 5160});
}

void frmNCTut19::ShowStep()
{
    switch (StepCount) {
    case 0:
        // Both lines of this half appear in the same step, so the loop covers the whole array.
        for (forms::Label& l : Label1)
            l.setVisible(true);
        break;
    case 1:
        for (forms::Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        Label3.setVisible(true);
        break;
    case 3:
        cmdGoFast_Click();
        break;
    }
}
