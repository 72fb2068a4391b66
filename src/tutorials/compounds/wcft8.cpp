/*
 * Leads the reader from one chloride and one aluminium ion to the formula AlCl3. ShowStep draws
 * the state for each StepCount: the sentence in two halves, the number question, the missing
 * chlorides, then the joined pieces with the formula entry. The constructor gives two sets of
 * places, Shape0 for the pieces apart and Shape1 for the joined picture, and Shape0(3) serves in
 * both. Between steps, cmdSubmit_Click judges the number typed in.
 */
#include "tutorials/compounds/wcft8.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "tutorials/compounds/wcft_common.h"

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

    square(Shape0.add(0), 9668, 3060);
    square(Shape0.add(1), 3908, 2100);
    square(Shape0.add(2), 3908, 3780);
    square(Shape0.add(3), 7725, 4500);
    // The joined picture is built on a 1500 twip grid: the aluminium at (7725, 3000), two
    // chlorides 1500 to its left and 750 higher or lower, and Shape0(3) exactly 1500 below it.
    square(Shape1.add(0), 7725, 3000);
    square(Shape1.add(1), 6225, 2250);
    square(Shape1.add(2), 6225, 3750);

    numberQuestion(txtNumberGuess, cmdSubmit, 4988, 6840, 7628, 7140);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
}

// Three is right because aluminium's 3 positive charges need three chlorides of one negative
// charge each. A wrong number brings no praise.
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
        joinLabels(*this, title[0], 2);
        for (int i = 0; i <= 2; ++i)
            Label1[i].setVisible(true);
        drawIon(Ion1, Shape0[1]);
        break;
    case 1:
        // The second half of the sentence is only made visible; its labels are not joined again
        // here.
        for (int i = 3; i <= 5; ++i)
            Label1[i].setVisible(true);
        drawIon(Ion4, Shape0[0]);
        break;
    case NumberStep:
        question.joinAndShow(*this);
        questionEnd.joinAndShow(*this);
        AskNumber(*this);
        break;
    case 3:
        drawIon(Ion2, Shape0[2]);
        drawIon(Ion3, Shape0[3]);
        questionEnd.setVisible(false);
        question.setVisible(false);
        HideNumberAnswer(*this);
        break;
    case FormulaStep: {
        // Clearing removes the pieces drawn apart, so all four are drawn again, even Ion3, whose
        // place does not change.
        Cls();
        drawIon(Ion1, Shape1[1]);
        drawIon(Ion2, Shape1[2]);
        drawIon(Ion3, Shape0[3]);
        drawIon(Ion4, Shape1[0]);
        // Lined up as the whole question, so that the first words stand
        // clear of the pieces; only they are shown.
        const char* captions[4] = {"What is the formula?  ", "aluminium ", "chloride", "?"};
        for (int i = 0; i < 4; ++i)
            Label3[i].setCaption(QString::fromUtf8(captions[i]));
        joinLabels(*this, question[0], 2);
        // Step 3 hid the whole line, so showing this one label leaves the other three captions
        // unseen.
        Label3[0].setVisible(true);
        formulas::PrepareFormulaEntry(*this);
        break;
    }
    case FormulaStep + 1:
        cmdGoFast_Click();
        break;
    }
}
