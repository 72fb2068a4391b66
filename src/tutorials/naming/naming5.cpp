/*
 * Names the product of sodium and chlorine, then explains the name with two rules, each followed
 * by a clue about the element it applies to. One rule box serves both rules: the constructor fills
 * it with rule 1, step 2 shows it, and step 4 replaces the text. The clues at steps 3 and 5 are
 * placed over two unseen shapes.
 */
#include "tutorials/naming/naming5.h"

#include "chemtext/rule_box.h"
#include "forms/pages.h"
#include "shell/help_box.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut5);

frmNCTut5::frmNCTut5()
    : SteppedPage(namingChain(), "frmNCTut5")
{
    whenTheyCombine.add(Label1, {1200, {"When ", "sodium ", "and ", "chlorine ", "combine"},
                                 {Cyan, Yellow, Cyan, Green, Cyan}});
    design::text(Label2.add(0), {"the product is called", 2160});
    // "chlor" keeps the green of chlorine and "ide" has its own colour, so the part of the name
    // that changes stands out.
    sodiumChloride.add(Label3, {3120, {"sodium ", "chlor", "ide"}, {Yellow, Green, Magenta}});

    // The box is designed before SetRuleText, which needs the rule lines to exist.
    DesignRuleBox(shpRuleRect, shpRuleBord, lblRule, 3615, 5430);
    SetRuleText(*this, QStringLiteral("RULE 1"), QStringLiteral("The name of the METAL"),
                QStringLiteral("is always the FIRST word"), QStringLiteral("in the name of the compound."));

    design::placeholder(ShapeClueBox1, 240, 120, 4695, 5415);
    design::placeholder(ShapeClueBox2, 9600, 120, 5655, 5415);
}

void frmNCTut5::ShowStep()
{
    switch (StepCount) {
    case 0:
        whenTheyCombine.joinAndShow(*this);
        break;
    case 1:
        Label2[0].setVisible(true);
        sodiumChloride.joinAndShow(*this);
        break;
    case 2:
        ShowRuleBox(*this);
        break;
    case 3:
        ShowHelpBoxOver(QStringLiteral("Sodium"), QStringLiteral("is the metal,"), QStringLiteral("so it is the"),
                        QStringLiteral("first word in "), QStringLiteral("the name"),
                        QStringLiteral("'sodium chloride'"), QString(), QString(), ShapeClueBox1, 30);
        break;
    case 4:
        // The box is already on the page since step 2, so changing its text is enough.
        SetRuleText(*this, QStringLiteral("RULE 2"), QStringLiteral("The name of the NON-METAL"),
                    QStringLiteral("is always second, and its"), QStringLiteral("ending is changed to -IDE."));
        break;
    case 5:
        // The clue has eight line places; this one uses seven and passes an empty string for the
        // last.
        ShowHelpBoxOver(QStringLiteral("Chlorine"), QStringLiteral("is the non-metal,"),
                        QStringLiteral("so it is changed to"), QStringLiteral("CHLORIDE"), QStringLiteral("to make the"),
                        QStringLiteral("second word in the"), QStringLiteral("name of the compound."), QString(),
                        ShapeClueBox2, 28);
        break;
    case 6:
        cmdGoFast_Click();
        break;
    }
}
