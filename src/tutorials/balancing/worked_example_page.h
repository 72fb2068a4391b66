// The balancing tutorial's worked-example pages: an equation drawn with a
// blank coefficient button before every formula, the table of atom counts
// with a light behind every row, six text lines of three parts, and
// coefficient entries on flashing buttons. Each page is its table of steps
// (worked_example.h) on this family; a page adds only its own controls and
// what its steps mark as the page's own.
#pragma once

#include "equations/eqn_display.h"
#include "shell/palette.h"
#include "shell/stepped_page.h"
#include "tutorials/balancing/model/worked_example.h"

class WorkedExamplePage : public SteppedPage {
public:
    // keyColour: the middle part of every text line.
    WorkedExamplePage(const char* name, const betut::WorkedExample& example, forms::Colour keyColour);

    // The lights first, so the counts and symbols are painted over them.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::ControlArray<forms::Label> lblRNum{this, "lblRNum"};
    forms::ControlArray<forms::Label> lblRSymbol{this, "lblRSymbol"};
    forms::ControlArray<forms::Label> lblPNum{this, "lblPNum"};
    forms::ControlArray<forms::Label> lblPSymbol{this, "lblPSymbol"};
    forms::Label lblEquation{this, "lblEquation"};
    forms::ControlArray<forms::Line> Line1{this, "Line1"};
    // The text lines: line n is Label1(3n - 3) to Label1(3n - 1); a page's
    // lowered subscripts follow at 18 and 19.
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    // The yellow digits that stand in the equation where a button was.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> CmdAnswer{this, "CmdAnswer"};
    forms::Label lblPraise{this, "lblPraise"};
    forms::ControlArray<forms::CommandButton> cmdRNum{this, "cmdRNum"};
    forms::ControlArray<forms::CommandButton> cmdPNum{this, "cmdPNum"};
    // Timer1 to Timer4 flash the button of an open entry; Timer5 paints the
    // finale.
    forms::Timer Timer1{this, "Timer1"};
    forms::Timer Timer2{this, "Timer2"};
    forms::Timer Timer3{this, "Timer3"};
    forms::Timer Timer4{this, "Timer4"};
    forms::Timer Timer5{this, "Timer5"};

    // Found once, after the controls above.
    equations::EquationView view{*this};

    equations::Equation PageEquation;
    equations::AtomTable PageAtomTable;
    bool PageBalanced = false;

    void ShowStep() override;

    void cmdRNum_KeyPress(int index, int& keyAscii) { coefficientKey(betut::Side::Reactant, index, keyAscii); }
    void cmdPNum_KeyPress(int index, int& keyAscii) { coefficientKey(betut::Side::Product, index, keyAscii); }
    void CmdAnswer_Click(int index);
    void flashTimer_Timer(int timer);
    void Timer5_Timer();

    const betut::WorkedExample& example() const { return example_; }
    // The entry whose button is flashing now, if any.
    const betut::Entry* openEntry() const { return openEntry_; }
    forms::Timer& flashTimer(int timer);

protected:
    void beforeFirstStep() override;
    // What a step marked as the page's own adds, after its text is shown.
    virtual void pageStep() {}
    // After the praise for the right answer of a question.
    virtual void rightAnswerGiven() {}
    // After a right digit has been drawn, before the page moves on.
    virtual void rightDigitTyped(const betut::Entry&) {}

private:
    void coefficientKey(betut::Side side, int index, int keyAscii);
    void drawStep();
    void tableStep();
    void writeLine(const betut::LineText& line, forms::Shape& centre);
    void openEntry(const betut::Entry& entry);
    void offer(const betut::Question& question);
    void setVisible(const betut::Range& range, bool visible);

    const betut::WorkedExample& example_;
    const betut::Entry* openEntry_ = nullptr;
    const betut::Question* openQuestion_ = nullptr;
    forms::Label* finaleLabel_ = nullptr;
};

// A digit label (Label2) shows what was typed on a button: it stands where
// the button stood, centred on it and at least as wide as its caption.
void PlaceDigitLabel(forms::Label& digit, const forms::CommandButton& button, const QString& caption);

// A button's caption in the largest size up to points that fits inside it
// ("3.5" does not fit a narrow button at 30 pt).
void FitButtonCaption(forms::CommandButton& button, double points);
