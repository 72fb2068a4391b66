/*
 * Asks for a number and then for a formula, using the ions, drawing and entry that WcftFormulaPage
 * supplies. Steps 0 and 1 show the two halves of one title line with a piece each; at NumberStep
 * cmdSubmit_Click judges the number and adds the missing piece when it is right. Step 3 changes to
 * the joined picture and rewords Label3, which FormulaStep shows as the second question.
 */
#include "tutorials/formulae/wcft7.h"

#include "forms/pages.h"
#include "chemtext/lineup.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT7);

frmWCFT7::frmWCFT7()
    : WcftFormulaPage("frmWCFT7", {{"Na", 2}, {"Na", 1}, {"O", 2}}, {"Na2O", "Na", "O", 3},
                      {2048, 6420, 5895, 3240, 7800, 8528, 6780})
{
    design::praise(lblPraise, {8168, 7500, 5055, 975});
    title.add(Label1, {360, {"When ", "sodium ", "ions ", "join with ", "oxide ", "ions . . . ."},
                       {Cyan, SodiumWord, Cyan, Cyan, OxideWord, Cyan}});
    question.add(Label3, {5400, {"how many ", "sodium ", "", "ions"}, {Cyan, SodiumWord, Cyan, Cyan}});
    questionEnd.add(Label4, {6075, {"are needed for each ", "oxide", "?"}, {Cyan, OxideWord, Cyan}});

    squares(Shape0, {{9368, 3060}, {3608, 2100}, {3608, 3780}});
    // In the joined picture the sodium squares stand 1500 units left of the oxide's, one 750 above
    // it and one 750 below: 3030 - 750 = 2280 and 3030 + 750 = 3780.
    squares(Shape1, {{7448, 3030}, {5948, 2280}, {5948, 3780}});

    numberQuestion(txtNumberGuess, cmdSubmit, 4688, 6900, 7328, 7140);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
}

void frmWCFT7::cmdSubmit_Click()
{
    if (!numberIsRight(2, {{"How many single", "positive charges", "are needed to cancel", "2", "negative charges?"}}))
        return;
    // Drawn only after the right answer; until then the picture shows a single sodium and does not
    // give the number away.
    drawIon(Ion2, Shape0[2]);
    PraiseNumberAnswer(*this);
}

void frmWCFT7::ShowStep()
{
    switch (StepCount) {
    case 0:
        showTitleHalf(title[0], true);
        drawIon(Ion1, Shape0[1]);
        break;
    case 1:
        showTitleHalf(title[0], false);
        drawIon(Ion3, Shape0[0]);
        break;
    case NumberStep:
        askHowMany(question, questionEnd);
        break;
    case 3: {
        putAwayHowMany(question, questionEnd);
        drawIons({{Ion1, Shape1[1]}, {Ion2, Shape1[2]}, {Ion3, Shape1[0]}}, true);
        const char* captions[4] = {"What is the formula for ", "sodium ", "oxide", "?"};
        const Colour colours[4] = {Cyan, SodiumWord, OxideWord, Cyan};
        // Index 2, empty in the first question, now takes "oxide" and its colour. The row is
        // joined in this step but shown in the next.
        for (int i = 0; i < 4; ++i) {
            Label3[i].setCaption(QString::fromUtf8(captions[i]));
            Label3[i].setForeColor(colours[i]);
        }
        joinLabels(*this, question[0], 2);
        break;
    }
    case FormulaStep:
        question.setVisible(true);
        formulas::PrepareFormulaEntry(*this);
        break;
    case FormulaStep + 1:
        cmdGoFast_Click();
        break;
    }
}
