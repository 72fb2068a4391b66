/*
 * Asks for the four atom counts of C + O2 -> CO2 and then whether each element's two counts agree.
 * ShowStep words a question and offers the number box or the yes/no buttons; the click handlers
 * use StepCount to decide which question is being answered. One set of question labels is reworded
 * from step to step, so the steps have to run in order. A right answer changes the table, by
 * showing a count or turning a row green, and a wrong one brings a help box and leaves the table
 * as it was.
 */
#include "tutorials/balancing/betut4.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"
#include "tutorials/balancing/model/betut_rules.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut4);

frmBETut4::frmBETut4()
    : SteppedPage(beTutChain(), "frmBETut4")
{
    // The picture and the equation of the page before, smaller.
    atomSquare(Shape1.add(0), 2348, 1350, 1215, CarbonGrey);
    atomSquare(Shape1.add(1), 10508, 1350, 1215, CarbonGrey);
    // Squares are 1200 apart and 1215 wide, so those of a molecule overlap by 15. The right-hand
    // molecule reads oxygen 3 at 9308, carbon 1 at 10508, oxygen 2 at 11708.
    const double oxygenLefts[4] = {5108, 6308, 11708, 9308};
    for (int i = 0; i < 4; ++i)
        atomSquare(Shape2.add(i), oxygenLefts[i], 1350, 1215, Red);
    for (int i = 0; i < 2; ++i)
        atomLetter(lblC.add(i), QStringLiteral("C"), 39.75);
    for (int i = 0; i < 4; ++i)
        atomLetter(lblO.add(i), QStringLiteral("O"), 39.75);
    plusSign(Line1.add(0), Line2.add(0), 4335, 1957, 200);
    equationArrow(Line3.add(0), Line4.add(0), Line5.add(0), 8015, 8815, 1957);
    plusSign(Line1.add(1), Line2.add(1), 4335, 3060, 200);
    equationArrow(Line3.add(1), Line4.add(1), Line5.add(1), 8015, 8815, 3060);

    // The left of 0 is only a start: layFormulaCentred moves each formula under its atoms.
    // Carbon's centre, for example, is 2348 + 1215 / 2, about 2955.
    formulaLabel(Label4, QStringLiteral("C"), 0, 2670, 39.75);
    layFormulaCentred({&Label4}, {}, 2955);
    formulaLabel(Label5.add(0), QStringLiteral("O"), 0, 2670, 39.75);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 0, 2670, 27.75);
    layFormulaCentred({&Label5[0], &Label5[1]}, {Script::Line, Script::Lowered}, 6315);
    formulaLabel(Label6.add(0), QStringLiteral("CO"), 0, 2670, 39.75);
    formulaLabel(Label6.add(1), QStringLiteral("2"), 0, 2670, 27.75);
    layFormulaCentred({&Label6[0], &Label6[1]}, {Script::Line, Script::Lowered}, 11115);

    // Headings centred over their side's counts and symbols.
    tableLabel(Label1.add(0), QStringLiteral("REACTANTS"), 3855, 3750, Cyan, 3600, 735);
    tableLabel(Label1.add(1), QStringLiteral("PRODUCTS"), 7575, 3750, Cyan, 3600, 735);
    rowBox(shpRPT1, 3668, 4470, Blue);
    rowBox(shpRPT2, 3668, 5310, Blue);
    // Counts run down the left side and then down the right: carbon left, oxygen left, carbon
    // right, oxygen right. That is also the order of the questions, so a step's number less
    // kFirstCount is the index of its count.
    const char* counts[4] = {"1", "2", "1", "2"};
    for (int i = 0; i < 4; ++i)
        tableLabel(lblRPTnumber.add(i), QString::fromLatin1(counts[i]), i < 2 ? 4508 : 8228, i % 2 ? 5430 : 4590,
                   Cyan);
    // Symbols run along the rows instead: carbon left, carbon right, oxygen left, oxygen right.
    // Index 1 is therefore oxygen among the counts but carbon among the symbols.
    const char* symbols[4] = {"C", "C", "O", "O"};
    for (int i = 0; i < 4; ++i)
        tableLabel(lblRPTSymbol.add(i), QString::fromLatin1(symbols[i]), i % 2 ? 9548 : 5828,
                   i < 2 ? 4590 : 5430, Cyan);

    // The question stands left of the number box until the box goes.
    question.add(Label2, {6270, {"How many ", "carbon", " atoms are on the"}, {Cyan, CarbonGrey, Cyan}, 600, 9428});
    question.add(Label2, {6990, {"left hand side", " of the equation?"}, {Orange, Cyan}, 600, 9428});
    // This third line has no limits of its own, as it is shown after the number box has gone.
    question.add(Label2, {7710, {" The equation is ", "BALANCED"}, {Cyan, Magenta}});

    numberQuestion(txtNumberGuess, cmdSubmit, 10148, 7110);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::buttons(CmdAnswer, {{"yes", 4028, 8070, 2175}, {"no", 6668, 8070, 2175}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
    CmdAnswer.KeyPress = [this](int i, int& k) { CmdAnswer_KeyPress(i, k); };
    design::praise(lblPraise, {10028, 8310});
}

void frmBETut4::joinQuestion(bool both)
{
    // Has to follow every change of caption, since new words have new widths. With both false the
    // second line keeps its layout, which is right only while its words are unchanged.
    joinLabels(*this, question[0], 2);
    if (both)
        joinLabels(*this, question[1], 2);
    showAll(question[0]);
    showAll(question[1]);
}

void frmBETut4::askCount(const QString& element, Colour colour, const QString& side)
{
    // Only the element and the side are replaced. The words around them are still those of the
    // constructor, so this works for the counting steps but not once kCarbonSame has reworded the
    // line.
    Label2[1].setCaption(element);
    Label2[1].setForeColor(colour);
    Label2[3].setCaption(side);
    joinQuestion();
    AskNextNumber(*this);
}

void frmBETut4::ShowStep()
{
    switch (StepCount) {
    case 0:
        for (Shape& s : Shape1)
            s.setVisible(true);
        for (Shape& s : Shape2)
            s.setVisible(true);
        // The letters are placed after their squares have been made visible, each on the square of
        // the same index.
        for (int i = 0; i < 2; ++i)
            PlaceLabelOnShape(Shape1[i], lblC[i]);
        for (int i = 0; i < 4; ++i)
            PlaceLabelOnShape(Shape2[i], lblO[i]);
        for (ControlArray<forms::Line>* a : {&Line1, &Line2, &Line3, &Line4, &Line5})
            for (forms::Line& l : *a)
                l.setVisible(true);
        Label4.setVisible(true);
        showAll(Label5);
        showAll(Label6);
        break;
    case 1:
        // The headings and symbols come with the first question; the counts stay hidden until each
        // one is answered correctly.
        showAll(Label1);
        showAll(lblRPTSymbol);
        askCount(QStringLiteral("carbon"), CarbonGrey, QStringLiteral("left hand side"));
        break;
    case 2:
        askCount(QStringLiteral("oxygen"), Red, QStringLiteral("left hand side"));
        break;
    case 3:
        // The colour is read from the left-hand carbon square, which the constructor painted
        // CarbonGrey.
        askCount(QStringLiteral("carbon"), Shape1[0].FillColor(), QStringLiteral("right hand side"));
        break;
    case 4:
        askCount(QStringLiteral("oxygen"), Red, QStringLiteral("right hand side"));
        break;
    case kCarbonSame:
        // The number box goes first, because the question is about to spread over the space that
        // was kept for it.
        HideNumberAnswer(*this);
        // With the box gone the question is centred across the whole page.
        for (int i : {0, 2, 3, 4})
            Label2[i].setLeft(0);
        // Labels 2 and 4 are the last ones of the two question lines.
        for (int i : {2, 4})
            Label2[i].setWidth(ScaleWidth());
        // All five captions are replaced, so the question now names both sides and only the
        // element has to change for oxygen.
        setCaptions(span(Label2, 0, 4), {QStringLiteral("Is the number of "), QStringLiteral("carbon"),
                                         QStringLiteral(" atoms the"), QStringLiteral("same "),
                                         QStringLiteral("on each side of the equation?")});
        Label2[1].setForeColor(CarbonGrey);
        joinQuestion();
        shpRPT1.setVisible(true);
        OfferAnswerButtons(*this);
        // Moves the praise against the right edge of the page, away from its place beside the
        // number box.
        lblPraise.setLeft(ScaleWidth() - lblPraise.Width());
        break;
    case kOxygenSame:
        Label2[1].setCaption(QStringLiteral("oxygen"));
        Label2[1].setForeColor(Red);
        // Only the element has changed, so the second line need not be joined again.
        joinQuestion(false);
        shpRPT2.setVisible(true);
        OfferAnswerButtons(*this);
        break;
    case 7:
        HideAnswerButtons(*this);
        // Each line is now a single piece of text. The labels left over get empty captions, so
        // that joining the line leaves no old words in it.
        setCaptions(span(Label2, 0, 4), {QStringLiteral("The number of each type of atom is the same"), QString(),
                                         QString(), QString(),
                                         QStringLiteral("on the left and right sides of the equation.")});
        joinQuestion();
        break;
    case 8:
        joinLabels(*this, question[2], 2);
        showAll(question[2]);
        break;
    case 9:
        ShowHelpBox(QString(), QStringLiteral("You will be using"), QStringLiteral("PRODUCT and REACTANT"),
                    QStringLiteral("tables like this one"), QStringLiteral("to help you"),
                    QStringLiteral("balance equations."), QStringLiteral("* *"));
        break;
    case 10:
        cmdGoFast_Click();
        break;
    }
}

void frmBETut4::cmdSubmit_Click()
{
    // These repeat the captions given to lblRPTnumber in the constructor, in the same order. If
    // one list changes, the other must too.
    static const char* const expected[4] = {"1", "2", "1", "2"};
    // This local number hides the member question, the lines of text, for the rest of the method.
    // At step 3, for example, it is 2, the carbon count on the right.
    const int question = StepCount - kFirstCount;
    // Outside the four counting steps the click does nothing, which also keeps the index within
    // the array.
    if (question < 0 || StepCount > kLastCount)
        return;
    // The text is compared as typed, not as a number, so "02" does not pass for "2".
    if (txtNumberGuess.Text() == QLatin1String(expected[question])) {
        PraiseNumberAnswer(*this);
        lblRPTnumber[question].setVisible(true);
        return;
    }
    AnswerAgain(txtNumberGuess);
    // Each wrong count gets a hint of its own, which gives the number away; the step stays the
    // same, so the question can be answered again.
    switch (StepCount) {
    case 1:
        ShowHelpBox(QString(), QStringLiteral("There is only"), QStringLiteral("one"),
                    QStringLiteral("carbon atom on"), QStringLiteral("the left hand side."));
        break;
    case 2:
        ShowHelpBox(QString(), QStringLiteral("There is one"), QStringLiteral("oxygen molecule."), QString(),
                    QStringLiteral("It is made up of"), QStringLiteral("2 oxygen atoms."));
        break;
    case 3:
        ShowHelpBox(QString(), QStringLiteral("The carbon dioxide"), QStringLiteral("molecule on the"),
                    QStringLiteral("right hand side"), QStringLiteral("contains one"),
                    QStringLiteral("carbon atom."));
        break;
    case 4:
        ShowHelpBox(QString(), QStringLiteral("The carbon dioxide"), QStringLiteral("molecule on the"),
                    QStringLiteral("right hand side"), QStringLiteral("contains"),
                    QStringLiteral("2 oxygen atoms."));
        break;
    }
}

void frmBETut4::CmdAnswer_Click(int index)
{
    // The buttons count only during the two comparison questions.
    if (StepCount != kCarbonSame && StepCount != kOxygenSame)
        return;
    const bool carbon = StepCount == kCarbonSame;
    // Button 0 is "yes", the right answer to both questions, since each side has one carbon atom
    // and two oxygen atoms.
    if (index == 0) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        (carbon ? shpRPT1 : shpRPT2).setFillColor(Green);
        (carbon ? shpRPT1 : shpRPT2).setBorderColor(Green);
        // The two label arrays are indexed differently. Row 0 takes counts 0 and 2 with symbols 0
        // and 1; row 1 takes counts 1 and 3 with symbols 2 and 3. All four turn black to stand out
        // on the green box.
        const int row = carbon ? 0 : 1;
        for (Label* l : {&lblRPTnumber[row], &lblRPTnumber[row + 2], &lblRPTSymbol[2 * row], &lblRPTSymbol[2 * row + 1]})
            l->setForeColor(Black);
        MarkAnswerButtons(*this, 0);
        return;
    }
    if (carbon)
        ShowHelpBox(QStringLiteral("There is one"), QStringLiteral("carbon atom on"),
                    QStringLiteral("the left hand side."), QString(), QStringLiteral("There is one"),
                    QStringLiteral("carbon atom on"), QStringLiteral("the right hand side."));
    else
        ShowHelpBox(QStringLiteral("There are two"), QStringLiteral("oxygen atoms on"),
                    QStringLiteral("the left hand side."), QString(), QStringLiteral("There are two"),
                    QStringLiteral("oxygen atoms on"), QStringLiteral("the right hand side."));
}

void frmBETut4::CmdAnswer_KeyPress(int, int& keyAscii)
{
    // The answer depends on the key and not on which button has the focus. A negative result means
    // that the key is neither answer, and it is ignored.
    const int answer = balancing::YesNoKeyAnswer(keyAscii);
    if (answer >= 0)
        CmdAnswer_Click(answer);
}
