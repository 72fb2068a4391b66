/*
 * Shows the three caption lines together at step 0 and leaves through cmdGoFast_Click at step 1,
 * with the text and its positions laid out beforehand in the constructor.
 */
#include "tutorials/naming/naming7.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

REGISTER_PAGE(frmNCTut7);

frmNCTut7::frmNCTut7()
    : SteppedPage(namingChain(), "frmNCTut7")
{
    design::texts(Label1, {{"Here are some elements", 2280},
                           {"you will use when you are", 3015},
                           {"naming compounds . . .", 3750}});
}

void frmNCTut7::ShowStep()
{
    switch (StepCount) {
    case 0:
        for (forms::Label& l : Label1)
            l.setVisible(true);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}
