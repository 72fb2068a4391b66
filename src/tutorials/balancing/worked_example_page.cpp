/*
 * Plays a worked example from its table of steps: the constructor lays out the controls from the
 * example's places, and ShowStep performs the step at StepCount. An entry step shows a flashing
 * button and disables Continue until coefficientKey accepts the digit, updates the equation and
 * the atom table, and moves the page on. A question step leaves its clicks to CmdAnswer_Click.
 * openEntry_ and openQuestion_ point into the example; coefficient keys, flash ticks and answer
 * clicks are ignored while the pointer they need is null.
 */
#include "tutorials/balancing/worked_example_page.h"

#include <algorithm>


#include "chemtext/lineup.h"
#include "forms/keys.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/page_design.h"
#include "tutorials/balancing/betut_chain.h"

using namespace forms;
using namespace palette;
using betut::Side;

namespace {

constexpr double kButtonAbove = 120;   // a coefficient button stands this much above the equation's line
constexpr double kLightAbove = 120;    // a row light stands this much above its labels
constexpr double kLoweredBy = 240;     // a subscript in a sentence stands this much below its line
constexpr double kTablePoints = 27.75;
constexpr int kFlashInterval = 200;
constexpr int kFinaleInterval = 200;

void tableLabel(Label& l, double left, double top, double width)
{
    styleLabel(l, QString(), kTablePoints, Black);
    l.Move(left, top, width, betut::kRowHeight);
    l.setVisible(false);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

void showHelp(const betut::HelpText& help)
{
    if (help.chem)
        ShowHelpBoxChem(help.lines);
    else
        ShowHelpBox(help.lines);
}

} // namespace

void PlaceDigitLabel(Label& digit, const CommandButton& button, const QString& caption)
{
    digit.setCaption(caption);
    const double width = std::max(button.Width(), textWidthPx(digit.font(), caption) * kTwipsPerPixel);
    digit.setWidth(width);
    // A digit wider than its button overhangs equally on both sides: for a button at 1000, 400
    // wide, and a caption needing 600, Left becomes 900.
    digit.setLeft(button.Left() + (button.Width() - width) / 2);
    digit.setVisible(true);
}

// Starts again from points at each call, so a button shrunk for 0.5 can grow back for 1. From 30
// it goes down a point at a time and stops at 8 even if the caption still does not fit.
void FitButtonCaption(CommandButton& button, double points)
{
    // The caption must stay inside the focus mark the button draws while it
    // waits for the digit, across and up and down.
    Font f = button.font();
    f.setSize(points);
    button.setFont(f);
    while (f.size() > 8 && !QRectF(button.insideFocusMark()).contains(button.captionInk())) {
        f.setSize(f.size() - 1);
        button.setFont(f);
    }
}

// Keeps a reference to example, which must therefore outlive the page. Rows, text lines and
// coefficient buttons count from 1, but Label1, Label2 and the lines of the arrow count from 0.
WorkedExamplePage::WorkedExamplePage(const char* name, const betut::WorkedExample& example, Colour keyColour)
    : SteppedPage(beTutChain(), name), example_(example)
{
    setDrawFont(times(30));
    setForeColor(Cyan);
    showBeforeFirstStep = true; // the equation and the entries move the focus

    const betut::Places& at = example.places;
    for (int row = 1; row <= equations::kShownRows; ++row) {
        const double top = at.rowTop + (row - 1) * betut::kRowPitch;
        Shape& light = Shape1.add(row);
        light.Move(3488, top - kLightAbove, 8535, 855);
        light.setFillStyle(0);
        light.setVisible(false);
        tableLabel(lblRNum.add(row), 4208, top, 975);
        tableLabel(lblRSymbol.add(row), 5768, top, 1095);
        tableLabel(lblPNum.add(row), 8648, top, 975);
        tableLabel(lblPSymbol.add(row), 10208, top, 1095);
    }

    // Only its Top is used: the equation is printed from there.
    lblEquation.Move(0, at.equationTop, 15270, 735);
    lblEquation.setVisible(false);
    // The arrow's X ends are set when the equation is drawn; it is cyan, as
    // on the balancing quiz.
    const double y = at.equationTop + 360;
    Line1.add(0).setEnds(0, y, 0, y);
    Line1.add(1).setEnds(0, y - 240, 0, y);
    Line1.add(2).setEnds(0, y + 240, 0, y);
    for (forms::Line& l : Line1) {
        l.setBorderColor(Cyan);
        l.setBorderWidth(4);
        l.setVisible(false);
    }

    for (int line = 1; line <= betut::kTextLines; ++line) {
        const double top = at.lineTop + (line - 1) * betut::kRowPitch;
        const int first = betut::firstLabelOf(line);
        for (int k = 0; k < 3; ++k)
            design::text(Label1.add(first + k), {QString(), top, {}, {}, {}, Alignment::Center,
                                                 k == 1 ? keyColour : Cyan});
    }
    for (auto [label, line] : example.loweredHomes)
        design::text(Label1.add(label),
                     {QString(), at.lineTop + (line - 1) * betut::kRowPitch + kLoweredBy, {}, 735});

    for (int k = 0; k < 4; ++k)
        design::text(Label2.add(k), {QString(), at.equationTop, 0, 735, 855, Alignment::Center, Yellow});

    // Pages with a question put it beside their answers.
    design::praise(lblPraise, {8415, 8400});

    for (auto* arr : {&cmdRNum, &cmdPNum}) {
        for (int i = 1; i <= equations::kMaxChemicals; ++i) {
            CommandButton& b = arr->add(i);
            styleButton(b, QStringLiteral("0"), equations::kCoefficientIdle, 30, 735, 975);
            b.setTop(at.equationTop - kButtonAbove);
            b.setVisible(false);
        }
    }
    cmdRNum.KeyPress = [this](int i, int& k) { cmdRNum_KeyPress(i, k); };
    cmdPNum.KeyPress = [this](int i, int& k) { cmdPNum_KeyPress(i, k); };
    // The arrows leave the flashing button of an open entry where it is:
    // the digit typed next must reach it, not "Skip this page".
    auto arrowsStay = [this](int, int& keyCode, int) {
        if (openEntry_ && keyCode >= vbKeyLeft && keyCode <= vbKeyDown)
            keyCode = 0;
    };
    cmdRNum.KeyDown = arrowsStay;
    cmdPNum.KeyDown = arrowsStay;
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };

    int k = 1;
    for (Timer* t : {&Timer1, &Timer2, &Timer3, &Timer4}) {
        t->setInterval(kFlashInterval);
        t->setEnabled(false);
        // k is captured by value, so each timer keeps its own number from 1 to 4 after the loop
        // has moved on.
        t->Tick = [this, k] { flashTimer_Timer(k); };
        ++k;
    }
    design::timer(Timer5, kFinaleInterval, [this] { Timer5_Timer(); });
}

// Entries are applied to this copy, so the shared example stays as it was.
void WorkedExamplePage::beforeFirstStep() { PageEquation = example_.equation; }

Timer& WorkedExamplePage::flashTimer(int timer)
{
    Timer* timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    // Numbers out of range are clamped, 0 to Timer1 and 9 to Timer4, but an entry still needs a
    // number from 1 to 4, since flashTimer_Timer compares it with the timer's own.
    return *timers[std::clamp(timer, 1, 4) - 1];
}

// Labels outside the range keep their state, and Label2 is not touched.
void WorkedExamplePage::setVisible(const betut::Range& range, bool visible)
{
    for (Label& l : Label1)
        if (range.contains(l.Index()))
            l.setVisible(visible);
}

// The blocks act in this fixed order, whatever a step combines. Text is hidden, rewritten and then
// shown, and an entry comes after drawStep, which hides the coefficient buttons and gives Continue
// the focus.
void WorkedExamplePage::ShowStep()
{
    // An example of 15 steps runs from 0 to 14; a StepCount of 15 takes the same way out as a step
    // marked next.
    if (StepCount < 0 || StepCount >= int(example_.steps.size())) {
        cmdGoFast_Click();
        return;
    }
    const betut::Step& step = example_.steps[std::size_t(StepCount)];
    if (step.draw)
        drawStep();
    if (step.autoRedrawOff)
        setAutoRedraw(false);
    if (step.hideAnswers) {
        HideAnswerButtons(*this);
        openQuestion_ = nullptr;
    }
    if (step.table)
        tableStep();
    setVisible(step.hide, false);
    for (const betut::Fit& fit : step.fits) {
        Label& l = Label1[fit.label];
        l.setCaption(text(fit.caption));
        FitLabelInShape(*this, Shape1[1], l, 2);
        l.setVisible(true);
    }
    // Shape2 is looked up by name, so a page whose steps set besideAnswers must own one.
    Shape& centre = step.besideAnswers ? shape(QStringLiteral("Shape2")) : Shape1[1];
    for (const betut::LineText& line : step.lines)
        writeLine(line, centre);
    setVisible(step.show, true);
    if (step.balanceLast)
        image(QStringLiteral("imgBalLast")).setVisible(true);
    // Arrow 2 shows each line of the array named Line2, which the page must own; 0 means no arrow.
    if (step.arrow)
        for (forms::Line& l : lines(QStringLiteral("Line%1").arg(step.arrow)))
            l.setVisible(true);
    if (step.help)
        showHelp(*step.help);
    if (step.pageOwn)
        pageStep();
    if (step.question)
        offer(*step.question);
    if (step.entry)
        openEntry(*step.entry);
    // Label 0 is a real label, so a negative value stands for no finale. The label is set before
    // the timer starts, since Timer5_Timer paints nothing without it.
    if (step.finale >= 0) {
        finaleLabel_ = &Label1[step.finale];
        setAutoRedraw(false);
        Timer5.setEnabled(true);
    }
    if (step.next)
        cmdGoFast_Click();
}

void WorkedExamplePage::drawStep()
{
    DrawEquation(view, PageEquation);
    // The equation stands with gaps where the coefficients go.
    for (int i : {1, 2}) {
        cmdRNum[i].setVisible(false);
        cmdPNum[i].setVisible(false);
    }
    cmdContinue.SetFocus();
}

void WorkedExamplePage::tableStep()
{
    // CountAtoms needs the table laid out here, and the lights need its counts.
    PageAtomTable = SetUpAtomTable(view, PageEquation);
    CountAtoms(view, PageEquation, PageAtomTable);
    PageBalanced = ShowBalanceLights(view, PageAtomTable, PageEquation);
}

void WorkedExamplePage::writeLine(const betut::LineText& line, Shape& centre)
{
    const int first = betut::firstLabelOf(line.line);
    std::vector<Label*> row = {&Label1[first], &Label1[first + 1], &Label1[first + 2]};
    row[0]->setCaption(text(line.first));
    row[1]->setCaption(text(line.middle));
    row[2]->setCaption(text(line.last));
    // A lowered label would keep its text from an earlier step, so it is emptied when its home
    // line is written without it.
    for (auto [label, home] : example_.loweredHomes)
        if (home == line.line && label != line.lowered)
            Label1[label].setCaption(QString());
    if (line.lowered >= 0) {
        const std::size_t part = line.loweredPart == betut::Part::Middle ? 1 : 2;
        Label& lowered = Label1[line.lowered];
        lowered.setCaption(row[part]->Caption());
        row[part]->setCaption(QString());
        row[part] = &lowered;
    }
    joinLabelsInShape(*this, centre, row, 2);
}

// The question's address is kept for the clicks, so it must live as long as the example. The page
// must supply the CmdAnswer buttons, numbered from 0 in the order of the answers.
void WorkedExamplePage::offer(const betut::Question& question)
{
    for (std::size_t k = 0; k < question.answers.size(); ++k)
        CmdAnswer[int(k)].setCaption(text(question.answers[k].caption));
    openQuestion_ = &question;
    OfferAnswerButtons(*this);
}

// An answer with a clue is a wrong one: the clue is shown and the question stays open. The right
// answer is the one without a clue.
void WorkedExamplePage::CmdAnswer_Click(int index)
{
    if (!openQuestion_ || index < 0 || index >= int(openQuestion_->answers.size()))
        return;
    const betut::Answer& answer = openQuestion_->answers[std::size_t(index)];
    if (answer.clue) {
        showHelp(*answer.clue);
        return;
    }
    lblPraise.setCaption(RandomPraise());
    lblPraise.setVisible(true);
    MarkAnswerButtons(*this, index);
    rightAnswerGiven();
}

void WorkedExamplePage::openEntry(const betut::Entry& entry)
{
    CommandButton& b = view.button(entry.side, entry.index);
    // Without a caption in the entry the button keeps the one it has, which is 0 at first.
    if (entry.caption)
        b.setCaption(text(*entry.caption));
    FitButtonCaption(b, 30);
    b.setVisible(true);
    b.setEnabled(true);
    b.SetFocus();
    cmdContinue.setEnabled(false);
    openEntry_ = &entry;
    flashTimer(entry.timer).setEnabled(true);
}

void WorkedExamplePage::flashTimer_Timer(int timer)
{
    // Yellow and the button's own light blue by turns: the caption is
    // black, so a black phase would hide it.
    if (!openEntry_ || openEntry_->timer != timer)
        return;
    CommandButton& b = view.button(openEntry_->side, openEntry_->index);
    b.setBackColor(b.BackColor() == Yellow ? equations::kCoefficientIdle : Yellow);
}

void WorkedExamplePage::coefficientKey(Side side, int index, int keyAscii)
{
    if (!openEntry_ || openEntry_->side != side || openEntry_->index != index)
        return;
    const betut::Entry& entry = *openEntry_;
    // After a beep or a silent verdict the entry stays open and the button goes on flashing, so
    // another key can be tried.
    switch (betut::judgeKey(example_, entry, keyAscii)) {
    case betut::KeyVerdict::Beep:
        Beep();
        return;
    case betut::KeyVerdict::Silent:
        return;
    case betut::KeyVerdict::Right:
        break;
    }
    // Closed before the redraw, so a further key or flash tick is ignored. The reference entry
    // stays valid, as it refers to the step in the example and not to this pointer.
    openEntry_ = nullptr;
    // The model first, then one drawing of it.
    betut::applyEntry(PageEquation, PageAtomTable, entry);
    PageBalanced = equations::tableBalanced(PageAtomTable);
    const QString digit(QChar::fromLatin1(entry.digit));
    CommandButton& b = view.button(side, index);
    b.setCaption(digit);
    FitButtonCaption(b, 30);
    RenderAtomTable(view, PageAtomTable);
    b.setVisible(false);
    // The last flash may have left the button yellow.
    b.setBackColor(equations::kCoefficientIdle);
    flashTimer(entry.timer).setEnabled(false);
    PlaceDigitLabel(Label2[entry.digitLabel], b, digit);
    rightDigitTyped(entry);
    cmdContinue.setEnabled(true);
    cmdContinue.SetFocus();
    // This must stay last: the next step may open another entry and disable Continue again, as
    // step 9 of worked example 23 does after step 8.
    cmdContinue_Click();
}

void WorkedExamplePage::Timer5_Timer()
{
    if (finaleLabel_)
        PaintRainbowCaption(*this, *finaleLabel_);
}
