/*
 * Asks how many hydroxide ions one aluminium ion needs, then for the formula Al(OH)3. The pieces
 * first stand apart in the Shape0 places; a right number earns praise, step 2 adds the other two
 * hydroxides, and FormulaStep redraws the four ions joined before it opens the formula entry.
 */
#include "tutorials/formulae/wcft14.h"

#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT14);

frmWCFT14::frmWCFT14()
    : WcftFormulaPage("frmWCFT14", {{"OH", 5}, {"OH", 6}, {"OH", 7}, {"Al", 2}}, {"Al(OH)3", "Al", "OH", 10},
                      {2348, 6720, 5895, 2880, 7080, 8828, 7080})
{
    design::praise(lblPraise, {8468, 7800, 5055, 975});
    title.add(Label1, {360, {"To make ", "aluminium ", "hydroxide"}, {Cyan, AluminiumWord, HydroxideWord}});
    // The question stands left of the pieces apart.
    question.add(Label3, {5600, {"how many ", "hydroxide ", "ions"}, {Cyan, HydroxideWord, Cyan}, 600, 9000});
    questionEnd.add(Label4, {6335, {"are needed for each ", "aluminium", "?"}, {Cyan, AluminiumWord, Cyan}, 600,
                             9000});
    design::text(Label5, {"What is the formula?", 5100, 600, 6600});

    squares(Shape0, {{6668, 2760}, {10028, 2520}, {10028, 4560}, {7500, 4800}});
    // Both joined hydroxides on the right are 1500 from the aluminium's left and 750 above or
    // below its top. The third, in Shape0(3), is 1500 straight below: 3300 + 1500 = 4800.
    squares(Shape1, {{7500, 3300}, {9000, 2550}, {9000, 4050}});

    numberQuestion(txtNumberGuess, cmdSubmit, 4988, 7080, 7628, 7440);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };

    design::placeholder(ShapeClueBox1, 0, 600, 5295, 4695);
}

// Three single negative charges cancel aluminium's 3 positive ones, hence the 3. The clue is given
// ShapeClueBox1 as its place.
void frmWCFT14::cmdSubmit_Click()
{
    // The missing pieces come with the next step.
    if (numberIsRight(3, {{"How many single", "negative charges", "are needed to cancel", "3", "positive charges?"},
                          &ShapeClueBox1,
                          30}))
        PraiseNumberAnswer(*this);
}

void frmWCFT14::ShowStep()
{
    switch (StepCount) {
    case 0:
        title.joinAndShow(*this);
        drawIons({{Ion1, Shape0[1]}, {Ion4, Shape0[0]}});
        break;
    case NumberStep:
        askHowMany(question, questionEnd);
        break;
    case 2:
        drawIons({{Ion2, Shape0[2]}, {Ion3, Shape0[3]}});
        putAwayHowMany(question, questionEnd);
        break;
    case FormulaStep:
        // Ion3 is included although it stays where step 2 put it, so the list holds the complete
        // joined picture.
        drawIons({{Ion1, Shape1[1]}, {Ion2, Shape1[2]}, {Ion3, Shape0[3]}, {Ion4, Shape1[0]}}, true);
        // Without "To make " the heading reads just "aluminium hydroxide", naming the compound
        // whose formula is asked for.
        Label1[0].setVisible(false);
        Label5.setVisible(true);
        formulas::PrepareFormulaEntry(*this);
        break;
    case FormulaStep + 1:
        cmdGoFast_Click();
        break;
    }
}
