// What the writing-formulae question pages share: the praise label, up to
// five ion records with the squares they are drawn on, the number box with
// its check and clue, and (on the pages that ask for a formula) the formula
// entry widget, whose Submit the shared formula check judges.
#pragma once

#include <QStringList>
#include <initializer_list>

#include "chemtext/model/ions.h"
#include "shell/page_design.h"
#include "shell/stepped_page.h"

struct IonCode {
    const char* code;
    int connector;
};

// Where a clue box goes: the help box's own place, or laid over a hidden
// rectangle of the page at a font size.
struct NumberClue {
    QStringList lines;
    const forms::Shape* over = nullptr;
    int fontSize = 30;
};

class WcftQuestionPage : public SteppedPage {
public:
    // The ions' codes and connectors fill Ion1, Ion2, ... in turn.
    WcftQuestionPage(const char* name, std::initializer_list<IonCode> ions);

    forms::Label lblPraise{this, "lblPraise"};

    chemtext::IonPiece Ion1, Ion2, Ion3, Ion4, Ion5;

protected:
    void beforeFirstStep() override;
    void drawIon(chemtext::IonPiece& ion, const forms::Shape& at);
    struct Placed {
        chemtext::IonPiece& ion;
        const forms::Shape& at;
    };
    // Draws each ion at its place; a picture that replaces another wipes
    // the page's drawing first.
    void drawIons(std::initializer_list<Placed> pieces, bool wipeFirst = false);
    // Hidden 1500-twip squares where pieces are drawn: elements 0, 1, ... of
    // the array at these places (Left, Top).
    static void squares(forms::ControlArray<forms::Shape>& array, std::initializer_list<std::pair<double, double>> places);
    // A title sentence of six labels, "When ... ions" and "join with ...
    // ions": all lined up as the first half shows.
    void showTitleHalf(const design::LabelRow& row, bool firstHalf);
    // The two lines of a "how many" question lined up and shown, and the
    // number box opened; and both put away again.
    void askHowMany(const design::Lines& question, const design::Lines& questionEnd);
    void putAwayHowMany(const design::Lines& question, const design::Lines& questionEnd);
    // The number box these pages carry, and its Submit.
    static void numberQuestion(forms::TextBox& box, forms::CommandButton& submit, double left, double top,
                               double submitLeft, double submitTop);
    // Submit on the number box: true for exactly the expected digits; a
    // wrong number keeps its text, gets the focus back and opens the clue.
    bool numberIsRight(int expected, const NumberClue& clue);
    static void showClue(const NumberClue& clue);
};

struct FormulaQuestion {
    const char* expected;
    const char* cation;
    const char* anion;
    int formulaType;
};

struct FormulaEntryPlace {
    double displayLeft, displayTop, displayWidth;
    double textLeft, textTop;
    double submitLeft, submitTop;
};

class WcftFormulaPage : public WcftQuestionPage {
public:
    WcftFormulaPage(const char* name, std::initializer_list<IonCode> ions, const FormulaQuestion& question,
                    const FormulaEntryPlace& place);

    // The display before the text box, so the box lies behind it.
    forms::PictureBox picFormulaGuess{this, "picFormulaGuess"};
    forms::TextBox txtFormulaGuess{this, "txtFormulaGuess"};
    forms::CommandButton cmdSubmitFormulaGuess{this, "cmdSubmitFormulaGuess"};
    forms::Timer tmrCursor{this, "tmrCursor"};

    void cmdSubmitFormulaGuess_Click();
    void picFormulaGuess_Click();
    void txtFormulaGuess_Click();
    void txtFormulaGuess_KeyDown(int& keyCode, int shift);
    void txtFormulaGuess_KeyPress(int& keyAscii);
    void tmrCursor_Timer();

private:
    FormulaQuestion question_;
};
