/*
 * States the aim of the section in two parts, three lines at step 0 and two more at step 1. The
 * constructor places the text, ShowStep makes it visible, and step 2 calls cmdGoFast_Click.
 */
#include "tutorials/naming/naming2.h"

#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

REGISTER_PAGE(frmNCTut2);

frmNCTut2::frmNCTut2()
    : SteppedPage(namingChain(), "frmNCTut2")
{
    design::texts(Label1, {{"In this section you will learn", 1560},
                           {"how to determine the", 2295},
                           {"name of a compound,", 3030}});
    design::texts(Label2, {{"if you are told what elements", 4320}, {"the compound is made up of.", 5055}});
}

void frmNCTut2::ShowStep()
{
    switch (StepCount) {
    case 0:
        for (forms::Label& l : Label1)
            l.setVisible(true);
        break;
    case 1:
        // Label1 is left visible, so the second part completes the sentence above it.
        for (forms::Label& l : Label2)
            l.setVisible(true);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
