/*
 * Asks a single question with two answer buttons. Step 0 shows the question and offers the
 * buttons, and step 1 leaves. A click goes to CmdAnswer_Click, which does not touch the step
 * counter.
 */
#include "tutorials/naming/naming11.h"

#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/naming/naming_chain.h"

using namespace palette;

REGISTER_PAGE(frmNCTut11);

frmNCTut11::frmNCTut11()
    : SteppedPage(namingChain(), "frmNCTut11")
{
    showBeforeFirstStep = true;
    design::text(Label1.add(0), {"What elements are present in", 1200});
    copperCarbonate.add(Label2, {1935, {"copper ", "carbon", "ate", "?"}, {BrightBlue, LightGrey, Red, Cyan}});
    // The order fixes the index passed to the click handler: the second button is index 1 and must
    // stay the one kRightAnswer names.
    design::buttons(CmdAnswer, {{"copper and carbon", 4028, 3480, 7215, 855, Yellow, 24},
                                {"copper, carbon and oxygen", 4028, 4440, 7215, 855, Yellow, 24}});
    CmdAnswer.Click = [this](int index) { CmdAnswer_Click(index); };
    design::praise(lblPraise, {5108, 5640});
}

void frmNCTut11::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1[0].setVisible(true);
        copperCarbonate.joinAndShow(*this);
        OfferAnswerButtons(*this);
        break;
    case 1:
        cmdGoFast_Click();
        break;
    }
}

void frmNCTut11::CmdAnswer_Click(int index)
{
    if (index == kRightAnswer) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, kRightAnswer);
    } else {
        // The handler changes neither the praise nor the buttons here, so the student can go on to
        // try the other answer.
        ShowHelpBox(QString(), QStringLiteral("The ending"), QStringLiteral("-ATE"), QStringLiteral("is used when"),
                    QStringLiteral("a metal, a non-metal"), QStringLiteral("AND OXYGEN"), QStringLiteral("are combined."));
    }
}
