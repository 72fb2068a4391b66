// The writing-formulae quiz: a compound named in words, its formula typed in
// the formula entry widget, jigsaw clues for wrong tries, the model of the
// formula for a right one, sets of five and three levels.
#pragma once

#include <QPointer>

#include "forms/form.h"

class frmformulaQuiz : public forms::Form {
public:
    frmformulaQuiz();

    forms::Label Label1{this, "Label1"};
    forms::Label lblCation{this, "lblCation"};
    forms::Label lblSpace{this, "lblSpace"};
    forms::Label lblAnion{this, "lblAnion"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label5{this, "Label5"};
    forms::ControlArray<forms::Image> ImageTick{this, "ImageTick"};
    // Hidden square placeholders where the pieces are drawn.
    forms::ControlArray<forms::Shape> shpA{this, "shpA"};
    forms::ControlArray<forms::Shape> shpB{this, "shpB"};
    forms::ControlArray<forms::Shape> shpC{this, "shpC"};
    forms::ControlArray<forms::Shape> shpD{this, "shpD"};
    forms::ControlArray<forms::Shape> shpE{this, "shpE"};
    forms::Shape shpCatClue{this, "shpCatClue"};
    forms::Shape shpAnClue{this, "shpAnClue"};
    forms::Label lblPraise{this, "lblPraise"};
    // The display before the text box, so the box lies on top of it.
    forms::PictureBox picFormulaGuess{this, "picFormulaGuess"};
    forms::TextBox txtFormulaGuess{this, "txtFormulaGuess"};
    forms::CommandButton cmdSubmitFormulaGuess{this, "cmdSubmitFormulaGuess"};
    forms::CommandButton cmdContinue{this, "cmdContinue"};
    forms::CommandButton cmd5Done{this, "cmd5Done"};
    forms::CommandButton cmdQuit{this, "cmdQuit"};
    forms::Timer tmrCursor{this, "tmrCursor"};

    void Form_Load() override;
    void Form_Unload() override;

    // A new set of five at the level now reached.
    void StartAgain();
    // Shows the tick beside the level's name and hides the others.
    void showLevel(int level);

    void cmdSubmitFormulaGuess_Click();
    void cmdContinue_Click();
    void cmd5Done_Click();
    void cmdQuit_Click();
    void picFormulaGuess_Click();
    void txtFormulaGuess_Click();
    void txtFormulaGuess_KeyDown(int& keyCode, int shift);
    void txtFormulaGuess_KeyPress(int& keyAscii);
    void tmrCursor_Timer();

private:
    QPointer<forms::Form> scorePage_;
};

// Chooses the next question and shows it: the page's drawing cleared, the
// compound's name in its ions' colours, the cursor blinking again.
void NextFormulaQuestion(frmformulaQuiz& page);
// Submit: praise and the model for the right formula, else the next clue.
void CheckQuizFormula(frmformulaQuiz& page, const QString& expected);
// The formula as jigsaw pieces fitted together, on a cleared page.
void DrawFormulaModel(frmformulaQuiz& page);
