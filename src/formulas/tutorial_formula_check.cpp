/*
 * Joins the check of a typed formula to the controls of the page it was typed on. The overload
 * that takes standard strings gives the verdict and the clue; the function here then either leaves
 * the entry open for another try or closes it and hands over to Continue.
 */
#include "formulas/tutorial_formula_check.h"

#include "formulas/model/formula_diagnosis.h"
#include "formulas/formula_entry.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"

using namespace forms;

namespace formulas {

bool checkTutorialFormula(Form& page, const QString& expected, const QString& cation, const QString& anion,
                          int formulaType)
{
    TextBox& typed = page.textBox(QStringLiteral("txtFormulaGuess"));
    const FormulaCheck check = checkTutorialFormula(typed.Text().toStdString(), expected.toStdString(),
                                                    cation.toStdString(), anion.toStdString(), formulaType);
    if (!check.right) {
        // The focus goes back first: a help box opened before it would lose
        // its activation at once and close.
        typed.SetFocus();
        ShowHelpBox(check.clue.lines);
        return false;
    }
    // The timer stops before the cursor is erased, so that no later tick can draw it again.
    page.timer(QStringLiteral("tmrCursor")).setEnabled(false);
    EraseFormulaCursor(page.pictureBox(QStringLiteral("picFormulaGuess")));
    Label& praise = page.label(QStringLiteral("lblPraise"));
    praise.setCaption(RandomPraise());
    praise.setVisible(true);
    page.button(QStringLiteral("cmdSubmitFormulaGuess")).setVisible(false);
    CommandButton& next = page.button(QStringLiteral("cmdContinue"));
    next.setEnabled(true);
    // The focus leaves the text box before that box is disabled and hidden.
    next.SetFocus();
    typed.setEnabled(false);
    typed.setVisible(false);
    return true;
}

} // namespace formulas
