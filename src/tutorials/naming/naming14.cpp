/*
 * Fills the rule box while the page is built, shows it on step 1 and moves on at step 2.
 */
#include "tutorials/naming/naming14.h"

#include "chemtext/rule_box.h"
#include "forms/pages.h"
#include "shell/page_design.h"
#include "tutorials/naming/naming_chain.h"

REGISTER_PAGE(frmNCTut14);

frmNCTut14::frmNCTut14()
    : SteppedPage(namingChain(), "frmNCTut14")
{
    design::text(Label1, {"But of course, there are", 2040, {}, {}, {}, forms::Alignment::Center,
                          palette::SentenceColour, palette::SentencePoints, true});
    design::text(Label2, {"exceptions to all rules . . .", 2775, {}, {}, {}, forms::Alignment::Center,
                          palette::SentenceColour, palette::SentencePoints, true});
    DesignRuleBox(shpRuleRect, shpRuleBord, lblRule, 3608, 5430);
    // This rule needs only two lines below its heading, so the last one is passed empty.
    SetRuleText(*this, QStringLiteral("RULE 4"), QStringLiteral("HYDROGEN"),
                QStringLiteral("is the exception to the rules."), QString());
}

void frmNCTut14::ShowStep()
{
    switch (StepCount) {
    // Nothing is brought up here, which holds the rule back until the next step.
    case 0:
        break;
    case 1:
        ShowRuleBox(*this);
        break;
    case 2:
        cmdGoFast_Click();
        break;
    }
}
