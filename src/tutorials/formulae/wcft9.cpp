/*
 * Asks for a name and then for a formula. Steps 0 and 1 show the halves of the title with a piece
 * each; NameStep opens the text box, whose keys pass through txtStringGuess_KeyPress and whose
 * content cmdSubmitStringGuess_Click judges, giving praise or another try with a hint. FormulaStep
 * puts the text answer away first, then draws the pieces joined and prepares the formula entry.
 */
#include "tutorials/formulae/wcft9.h"

#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "shell/model/answer_logic.h"
#include "shell/help_box.h"
#include "tutorials/formulae/wcft_common.h"

using namespace forms;
using namespace palette;
using namespace wcft;

REGISTER_PAGE(frmWCFT9);

frmWCFT9::frmWCFT9()
    : WcftFormulaPage("frmWCFT9", {{"O", 1}, {"Ca", 2}}, {"CaO", "Ca", "O", 1},
                      {2048, 6420, 5895, 6600, 7800, 8528, 6780})
{
    design::praise(lblPraise, {8168, 7860, 5055, 855});
    title.add(Label1, {360, {"When ", "oxide ", "ions ", "join with ", "calcium ", "ions"},
                       {Cyan, OxideWord, Cyan, Cyan, CalciumWord, Cyan}});
    design::text(Label3.add(0), {"What is the name of the compound?", 4680, 2648, 9975});

    squares(Shape0, {{9488, 2700}, {3368, 2700}});
    squares(Shape1, {{7448, 2700}, {5948, 2700}});

    txtStringGuess.setFont(times(48));
    txtStringGuess.setBackColor(PaleBlue);
    txtStringGuess.Move(2528, 5940, 8775, 1395);
    txtStringGuess.setVisible(false);
    design::button(cmdSubmitStringGuess, {"Submit Answer", 11408, 6180, 1815, 1095, LightBlue, 14.25});
    txtStringGuess.KeyPress = [this](int& k) { txtStringGuess_KeyPress(k); };
    cmdSubmitStringGuess.Click = [this] { cmdSubmitStringGuess_Click(); };
}

void frmWCFT9::txtStringGuess_KeyPress(int& keyAscii)
{
    // The length is judged on the text outside the selection, because a typed letter replaces what
    // is selected: with 15 characters in the box and 3 of them selected, 12 count. CALCIUM OXIDE
    // itself needs 13.
    keyAscii = FilterLetterKey(keyAscii, LongestName, txtStringGuess.TextOutsideSelection());
    // Enter normally presses Submit, the Default button, without reaching
    // here; should it come here, it submits, and only here.
    if (keyAscii == shell::KeyEnter) {
        keyAscii = 0;
        cmdSubmitStringGuess_Click();
    }
}

void frmWCFT9::cmdSubmitStringGuess_Click()
{
    if (shell::wordAnswerIsRight(txtStringGuess.Text().toStdString(), "CALCIUM OXIDE", true)) {
        PraiseTextAnswer(*this);
        return;
    }
    // The title names oxide before calcium, the reverse of the order in the compound's name, and
    // the hint deals with just that slip.
    AnswerAgain(txtStringGuess);
    ShowHelpBox(QString(), QStringLiteral("Write the name of the"), QStringLiteral("POSITIVE ion first,"),
                QStringLiteral("followed by the"), QStringLiteral("NEGATIVE ion."));
}

void frmWCFT9::ShowStep()
{
    switch (StepCount) {
    case 0:
        showTitleHalf(title[0], true);
        drawIon(Ion1, Shape0[1]);
        break;
    case 1:
        showTitleHalf(title[0], false);
        drawIon(Ion2, Shape0[0]);
        break;
    case NameStep:
        Label3[0].setVisible(true);
        AskText(*this);
        break;
    case FormulaStep:
        HideTextAnswer(*this);
        drawIons({{Ion1, Shape1[1]}, {Ion2, Shape1[0]}}, true);
        // Label3[0] has been visible since NameStep, so a new caption is enough to put the next
        // question.
        Label3[0].setCaption(QStringLiteral("What is the formula?  "));
        formulas::PrepareFormulaEntry(*this);
        break;
    case FormulaStep + 1:
        cmdGoFast_Click();
        break;
    }
}
