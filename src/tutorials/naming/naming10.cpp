/*
 * Lays out the sentences and the rule box in the constructor, then brings them up over steps 0 to
 * 5, with step 6 moving on. One rule box serves two rules: it holds the text of rule 1 before step
 * 2 shows it, and step 4 overwrites that with rule 3. Help boxes on steps 3 and 5 apply each rule
 * to the example.
 */
#include "tutorials/naming/naming10.h"

#include "chemtext/rule_box.h"
#include "forms/pages.h"
#include "shell/help_box.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut10);

frmNCTut10::frmNCTut10()
    : SteppedPage(namingChain(), "frmNCTut10")
{
    whenTheyCombine.add(Label1, {1200, {"When ", "potassium", ", ", "sulfur ", "and ", "oxygen"},
                                 {Cyan, LightBlue, Cyan, Yellow, Cyan, Red}});
    design::text(Label2.add(0), {"combine the product is called", 2160});
    // The pieces carry their own blanks: "potassium " ends in one, while "sulf" and "ate" have
    // none between them and so read as one word in two colours.
    potassiumSulfate.add(Label3, {3120, {"potassium ", "sulf", "ate"}, {LightBlue, Yellow, Red}});

    // The reminder of rule 1 is longer than a rule's line, so this box is
    // wider than the others.
    std::vector<forms::Label*> lines;
    // Four labels, one for the heading and one for each of the three text lines given to
    // SetRuleText.
    for (int i = 0; i < 4; ++i)
        lines.push_back(&lblRule.add(i));
    DesignRuleBoxLines(shpRuleRect, shpRuleBord, lines, 3255, 5430, 8775, 2895, 24);
    SetRuleText(*this, QStringLiteral("Remember    RULE 1"), QStringLiteral("The name of the METAL"),
                QStringLiteral("is always the FIRST word"), QStringLiteral("in the name of the compound."));
}

void frmNCTut10::ShowStep()
{
    switch (StepCount) {
    case 0:
        whenTheyCombine.joinAndShow(*this);
        Label2[0].setVisible(true);
        break;
    case 1:
        potassiumSulfate.joinAndShow(*this);
        break;
    case 2:
        ShowRuleBox(*this);
        break;
    case 3:
        ShowHelpBox(QStringLiteral("POTASSIUM"), QStringLiteral("is the metal,"), QStringLiteral("so it is the"),
                    QStringLiteral("first word in "), QStringLiteral("the name"), QStringLiteral("'potassium sulfate'"));
        break;
    case 4:
        // Only the text changes here, since the box was already shown on step 2.
        SetRuleText(*this, QStringLiteral("RULE 3"), QStringLiteral("When OXYGEN is also present,"),
                    QStringLiteral("the ending of the name of the"), QStringLiteral("NON-METAL is changed to -ATE."));
        break;
    case 5:
        ShowHelpBox(QStringLiteral("SULFUR"), QStringLiteral("is the non-metal,"), QStringLiteral("so it is changed to"),
                    QStringLiteral("SULFATE"), QStringLiteral("to make the"), QStringLiteral("second word in the"),
                    QStringLiteral("name of the compound."));
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
