/*
 * Asks for a number and then a formula as frmWCFT7 does, but with four pieces. Steps 0 and 1 show
 * the title halves with one piece each, NumberStep asks for the count, and step 3, not
 * cmdSubmit_Click, draws the two remaining pieces. FormulaStep changes to the joined picture,
 * reuses Label3 for a shorter question and opens the formula entry, all in one step.
 */
#include "tutorials/formulae/wcft8.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT8);

frmWCFT8::frmWCFT8()
    : WcftFormulaPage("frmWCFT8", {{"Cl", 2}, {"Cl", 1}, {"Cl", 8}, {"Al", 1}}, {"AlCl3", "Al", "Cl", 9},
                      {2348, 6420, 5895, 6960, 6480, 8828, 6780})
{
    design::praise(lblPraise, {8468, 7500, 5055, 975});
    title.add(Label1, {360, {"When ", "chloride ", "ions ", "join with ", "aluminium ", "ions"},
                       {Cyan, ChlorideQuestionWord, Cyan, Cyan, AluminiumWord, Cyan}});
    question.add(Label3, {5340, {"how many ", "", "chloride ", "ions"}, {Cyan, Cyan, ChlorideQuestionWord, Cyan}});
    questionEnd.add(Label4, {6030, {"are needed for each ", "aluminium", "?"}, {Cyan, AluminiumWord, Cyan}});

    // Shape0[3] already has its joined place, 1500 units under the aluminium's (3000 + 1500 =
    // 4500), so FormulaStep draws that chloride where it was while the other three pieces move.
    squares(Shape0, {{9668, 3060}, {3908, 2100}, {3908, 3780}, {7725, 4500}});
    squares(Shape1, {{7725, 3000}, {6225, 2250}, {6225, 3750}});

    numberQuestion(txtNumberGuess, cmdSubmit, 4988, 6840, 7628, 7140);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
}

void frmWCFT8::cmdSubmit_Click()
{
    // The missing pieces come with the next step.
    if (numberIsRight(3, {{"How many single", "negative charges", "are needed to cancel", "3", "positive charges?"}}))
        PraiseNumberAnswer(*this);
}

void frmWCFT8::ShowStep()
{
    switch (StepCount) {
    case 0:
        showTitleHalf(title[0], true);
        drawIon(Ion1, Shape0[1]);
        break;
    case 1:
        showTitleHalf(title[0], false);
        drawIon(Ion4, Shape0[0]);
        break;
    case NumberStep:
        askHowMany(question, questionEnd);
        break;
    case 3:
        drawIons({{Ion2, Shape0[2]}, {Ion3, Shape0[3]}});
        putAwayHowMany(question, questionEnd);
        break;
    case FormulaStep: {
        drawIons({{Ion1, Shape1[1]}, {Ion2, Shape1[2]}, {Ion3, Shape0[3]}, {Ion4, Shape1[0]}}, true);
        // Lined up as the whole question, so that the first words stand
        // clear of the pieces; only they are shown.
        const char* captions[4] = {"What is the formula?  ", "aluminium ", "chloride", "?"};
        // No colours are set, unlike in frmWCFT7: the one label shown, Label3[0], is Cyan already.
        for (int i = 0; i < 4; ++i)
            Label3[i].setCaption(QString::fromUtf8(captions[i]));
        joinLabels(*this, question[0], 2);
        Label3[0].setVisible(true);
        formulas::PrepareFormulaEntry(*this);
        break;
    }
    case FormulaStep + 1:
        cmdGoFast_Click();
        break;
    }
}
