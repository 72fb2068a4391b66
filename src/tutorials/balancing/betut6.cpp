/*
 * Leads from the unbalanced H2 + Cl2 -> HCl to a balanced equation by counting atoms, watching the
 * reaction and counting again. ShowStep rewords one set of eight labels for nearly every question,
 * so its steps depend on the order in which they run. The click handlers judge an answer by
 * StepCount and by the captions of the table, which therefore serve as both display and answer
 * key. Two timers add movement: one blinks the new 2 before HCl, the other replays the products
 * after a wrong count of molecules.
 */
#include "tutorials/balancing/betut6.h"
#include "shell/page_design.h"

#include "chemtext/draw_ions.h"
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

REGISTER_PAGE(frmBETut6);

frmBETut6::frmBETut6()
    : SteppedPage(beTutChain(), "frmBETut6")
{
    // Step 0 relies on the same preparation as the steps that draw, and the page keeps its drawing
    // until Cls.
    showBeforeFirstStep = true;
    setAutoRedraw(true);
    // Lines laid into the frames are one line of the page's font apart.
    setFontName(Times);
    setFontSize(SentencePoints);

    design::text(Label1, {"The equation for this reaction is . . .", 1290});

    formulaLabel(Label4.add(0), QStringLiteral("H"), 2948, 2130, 39.75);
    // The left of 0 is provisional; layFormula below sets the 2 behind its symbol, after which its
    // top is put back to 2610.
    formulaLabel(Label4.add(1), QStringLiteral("2"), 0, 2610, 27.75);
    plusSign(Line1.add(1), Line2.add(1), 4508, 2587);
    formulaLabel(Label5.add(0), QStringLiteral("Cl"), 5588, 2130, 39.75);
    formulaLabel(Label5.add(1), QStringLiteral("2"), 0, 2610, 27.75);
    // Element 0 of the lines is the picture row's on the other pages; this
    // page has only the equation's.
    equationArrow(Line3.add(1), Line4.add(1), Line5.add(1), 7628, 8588, 2587);
    // The coefficient is made before HCl because its width decides where HCl starts. It stays
    // hidden at first, so there is already room for it and the formula need not move when the 2
    // appears.
    formulaLabel(Label6.add(1), QStringLiteral("2"), 9908, 2130, 39.75, Magenta);
    formulaLabel(Label6.add(0), QStringLiteral("HCl"), 9908 + Label6[1].Width(), 2130, 39.75);
    for (ControlArray<Label>* f : {&Label4, &Label5}) {
        layFormula({&(*f)[0], &(*f)[1]}, {Script::Line, Script::Lowered}, (*f)[0].Left());
        (*f)[1].setTop(2610);
    }

    design::text(Label2.add(0), {"hydrogen", 3450, 2228, 2700});
    design::text(Label2.add(1), {"reacts with chlorine", 3450, 6068, 3000, 1470});
    design::text(Label2.add(2), {"to form hydrogen chloride", 3330, 9548, 4440, 1470});

    tableLabel(lblRPHeading.add(0), QStringLiteral("REACTANTS"), 3855, 3330, Cyan, 3600, 735);
    tableLabel(lblRPHeading.add(1), QStringLiteral("PRODUCTS"), 7575, 3330, Cyan, 3600, 735);
    const char* symbols[4] = {"H", "H", "Cl", "Cl"};
    // The counts go down each side, hydrogen left, chlorine left, hydrogen right, chlorine right,
    // while the symbols above go along the rows. These captions are also the expected answers of
    // the counting steps, so changing one changes what is accepted.
    const char* counts[4] = {"2", "2", "1", "1"};
    for (int i = 0; i < 4; ++i) {
        tableLabel(lblRPTSymbol.add(i), QString::fromLatin1(symbols[i]), i % 2 ? 9548 : 5828, i < 2 ? 4170 : 5010,
                   Cyan);
        tableLabel(lblRPTnumber.add(i), QString::fromLatin1(counts[i]), i < 2 ? 4508 : 8228, i % 2 ? 5010 : 4170,
                   Cyan);
    }
    design::placeholder(shpRPT1, 3668, 4170, 7815, 855);

    // The question stands left of the number box.
    design::text(Label3.add(0), {"How many ", 6090, 1988, 2640, {}, Alignment::Left});
    design::text(Label3.add(1), {"hydrogen", 6090, 4628, 2640, {}, Alignment::Left, White});
    design::text(Label3.add(2), {" atoms are on the", 6090, 7268, 2640, {}, Alignment::Left});
    design::text(Label3.add(3), {"left hand side", 6810, 1988, 3960, {}, Alignment::Left, Orange});
    design::text(Label3.add(4), {" of the equation?", 6810, 5948, 3960, {}, Alignment::Left});
    // Labels 5 to 7 are empty until the questions laid out in four lines need them; the counting
    // questions use 0 to 4 only.
    for (int i = 5; i <= 7; ++i)
        design::text(Label3.add(i), {QString(), 6570 + (i - 5) * 360.0, 1868, 2000, {}, Alignment::Left});
    design::placeholder(Shape1, 5348, 5850, 6855, 2535);
    design::placeholder(Shape2, 5348, 5130, 7695, 2655);

    // The products are drawn over much the same area as the reactants: hydrogen moves from 2348 to
    // 2588 and chlorine from 3908 to 3668, so that 2588 + 1095 = 3683 just overlaps the chlorine.
    for (int i = 0; i < 2; ++i) {
        design::placeholder(shpH1.add(i), 2348, i ? 8010 : 6930, 1095, 1095);
        design::placeholder(shpCl1.add(i), 3908, i ? 8010 : 6930, 1095, 1095);
        design::placeholder(shpH2.add(i), 2588, i ? 8130 : 6810, 1095, 1095);
        design::placeholder(shpCl2.add(i), 3668, i ? 8130 : 6810, 1095, 1095);
    }

    numberQuestion(txtNumberGuess, cmdSubmit, 10028, 6690);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::buttons(CmdAnswer, {{"yes", 3908, 7050, 2175}, {"no", 6548, 7050, 2175}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
    CmdAnswer.KeyPress = [this](int i, int& k) { CmdAnswer_KeyPress(i, k); };
    design::praise(lblPraise, {9968, 7950});

    // The timers are tied to their handlers here, but it is ShowStep and cmdSubmit_Click that
    // start them.
    design::timer(Timer1, 200, [this] { Timer1_Timer(); });
    design::timer(TimerHClAppear, 500, [this] { TimerHClAppear_Timer(); });
}

void frmBETut6::beforeFirstStep()
{
    // Pieces are made for both molecules of each kind, and are used again by each replay of the
    // products.
    for (int i = 0; i < 2; ++i) {
        ReactantH[i] = piece("H", 0);
        ReactantCl[i] = piece("Cl", 0);
        ProductH[i] = moleculeAtom("H", 2);
        ProductCl[i] = moleculeAtom("Cl", 5);
    }
}

std::vector<Label*> frmBETut6::line(int first, int last) { return span(Label3, first, last); }

void frmBETut6::askCount(const QString& element, Colour colour, const QString& side)
{
    // Labels 0, 2 and 4 must still hold the words of the constructor. That is true up to
    // kLastCount; from kBalanced on the labels carry other text.
    Label3[1].setCaption(element);
    Label3[1].setForeColor(colour);
    Label3[3].setCaption(side);
    joinLabels(*this, line(0, 2), 2);
    joinLabels(*this, line(3, 4), 2);
    showAll(line(0, 4));
    AskNextNumber(*this);
}

void frmBETut6::drawProduct(int i)
{
    // Used both by the step that first shows the products and by the replay, so the two pictures
    // are the same.
    chemtext::DrawIon(*this, ProductH[i], shpH2[i]);
    chemtext::DrawIon(*this, ProductCl[i], shpCl2[i]);
}

// Lines 1 and 3 joined in the frame, lines 2 and 4 fitted to it.
void frmBETut6::layLines(Shape& frame, int mode)
{
    // Goes through all eight labels, so a line that is not wanted must have empty captions
    // beforehand. It places the text across the frame; the tops of the lines are set separately,
    // in step kMolecules.
    JoinLabelsInShape3(*this, frame, Label3[0], Label3[1], Label3[2], mode);
    FitLabelInShape(*this, frame, Label3[3], mode);
    JoinLabelsInShape3(*this, frame, Label3[4], Label3[5], Label3[6], mode);
    FitLabelInShape(*this, frame, Label3[7], mode);
}

void frmBETut6::ShowStep()
{
    switch (StepCount) {
    case 0:
        Label1.setVisible(true);
        showAll(Label4);
        showAll(Label5);
        // Only HCl is shown. Label6[1], its coefficient, waits until it has been worked out.
        Label6[0].setVisible(true);
        showPlus(Line1[1], Line2[1]);
        showArrow(Line3[1], Line4[1], Line5[1]);
        break;
    case 1:
    case 2:
    case 3:
        // Steps 1 to 3 show labels 0 to 2, which together read as one sentence under the equation.
        Label2[StepCount - 1].setVisible(true);
        break;
    case 4:
        showAll(Label2, false);
        break;
    case kFirstCount:
        // The table appears without its counts, each of which is shown when it has been typed
        // correctly.
        showAll(lblRPHeading);
        showAll(lblRPTSymbol);
        askCount(QStringLiteral("hydrogen"), White, QStringLiteral("left hand side"));
        break;
    case 6:
        askCount(QStringLiteral("chlorine"), Green, QStringLiteral("left hand side"));
        break;
    case 7:
        askCount(QStringLiteral("hydrogen"), White, QStringLiteral("right hand side"));
        break;
    case kLastCount:
        askCount(QStringLiteral("chlorine"), Green, QStringLiteral("right hand side"));
        break;
    case kBalanced:
        HideNumberAnswer(*this);
        // The question fits in the first three labels. The second line is emptied because its
        // labels are still visible from the counting steps.
        setCaptions(line(0, 4), {QStringLiteral("Is the equation "), QStringLiteral("balanced"), QStringLiteral("?"),
                                 QString(), QString()});
        joinLabels(*this, line(0, 2), 2);
        OfferAnswerButtons(*this);
        // With the number box gone, the praise moves to the right edge of the page.
        lblPraise.setLeft(ScaleWidth() - lblPraise.Width());
        break;
    case 10:
        HideAnswerButtons(*this);
        showAll(line(0, 4), false);
        break;
    case 11:
        setCaptions(line(0, 4), {QStringLiteral("Let's watch the reaction again . . ."), QString(), QString(),
                                 QString(), QString()});
        joinLabels(*this, line(0, 2), 2);
        showAll(line(0, 2));
        break;
    case 12:
        for (int i = 0; i < 2; ++i) {
            chemtext::DrawIon(*this, ReactantH[i], shpH1[i]);
            chemtext::DrawIon(*this, ReactantCl[i], shpCl1[i]);
        }
        break;
    case 13:
        // The reactants have to be wiped first, since the products are drawn partly over their
        // places.
        Cls();
        drawProduct(0);
        drawProduct(1);
        break;
    case kMolecules: {
        // The height comes from the page's own font, which the constructor set to that of the
        // sentences.
        const double lineHeight = TextHeight(QStringLiteral("a"));
        // First and last label of each of the four lines: 0 to 2, 3 alone, 4 to 6, and 7 alone.
        // Line k is set k line heights below the top of Shape1, so labels 4 to 6 come two heights
        // down. The later questions keep these tops.
        const int firsts[4] = {0, 3, 4, 7};
        const int lasts[4] = {2, 3, 6, 7};
        for (int k = 0; k < 4; ++k)
            for (int i = firsts[k]; i <= lasts[k]; ++i)
                Label3[i].setTop(Shape1.Top() + k * lineHeight);
        // Clears the colours left by the counting questions, such as the orange of the side in
        // label 3, before the new ones are set.
        for (Label& l : Label3)
            l.setForeColor(Cyan);
        // Unused labels are given empty captions, because layLines and showAll take in all eight.
        setCaptions(line(0, 7), {QStringLiteral("How many "), QStringLiteral("hydrogen "), QStringLiteral("chloride"),
                                 QStringLiteral("molecules are"), QStringLiteral("produced?"), QString(), QString(),
                                 QString()});
        Label3[1].setForeColor(White);
        Label3[2].setForeColor(Green);
        layLines(Shape1, 0);
        showAll(Label3);
        AskNumber(*this);
        break;
    }
    case kBlink:
        HideNumberAnswer(*this);
        // Everything is hidden before the new wording, as only the first two lines are to show in
        // this step.
        showAll(Label3, false);
        for (Label& l : Label3)
            l.setForeColor(Cyan);
        setCaptions(line(0, 7), {QStringLiteral("So, we need to place a "), QStringLiteral("2 "), QStringLiteral("in"),
                                 QStringLiteral("front of HCl in the equation,"), QString(), QString(), QString(),
                                 QString()});
        Label3[1].setForeColor(Yellow);
        layLines(Shape2, 2);
        showAll(line(0, 3));
        // The 1s counted on the right no longer hold once a 2 stands before HCl. The labels stay
        // visible but empty until the questions about the new totals fill them.
        lblRPTnumber[2].setCaption(QString());
        lblRPTnumber[3].setCaption(QString());
        // From here the coefficient blinks in its place until the next step.
        Timer1.setEnabled(true);
        break;
    case 16:
        // The timer stops before the 2 is shown. The blink may have ended on hidden, so the label
        // has to be made visible, and no later tick may hide it again.
        Timer1.setEnabled(false);
        Label6[1].setVisible(true);
        setCaptions(line(4, 7), {QStringLiteral("to show that "), QStringLiteral("2 "), QStringLiteral("HCl"),
                                 QStringLiteral("molecules are produced.")});
        Label3[5].setForeColor(Yellow);
        layLines(Shape2, 2);
        showAll(line(4, 7));
        break;
    case kHydrogenNow:
    case kChlorineNow:
        // One wording serves both elements, and only label 1 differs. Labels 1 and 5 keep the
        // yellow of the sentence before, so the element and "now?" stand out.
        setCaptions(line(0, 7), {QStringLiteral("How many "),
                                 StepCount == kHydrogenNow ? QStringLiteral("hydrogen ") : QStringLiteral("chlorine "),
                                 QStringLiteral("atoms"), QStringLiteral("are on the right"),
                                 QStringLiteral("hand side "), QStringLiteral("now?"), QString(), QString()});
        layLines(Shape1, 0);
        showAll(Label3);
        AskNumber(*this);
        break;
    case kBalancedNow:
        // The replay may still be running after a wrong count of molecules. It is stopped before
        // Cls, as a later tick would draw the products again.
        TimerHClAppear.setEnabled(false);
        Cls();
        // All lines are hidden because the new question needs just the first label, which is
        // fitted to another frame.
        showAll(Label3, false);
        Label3[0].setCaption(QStringLiteral("Is this equation balanced now?"));
        FitLabelInShape(*this, shpRPT1, Label3[0], 2);
        Label3[0].setVisible(true);
        txtNumberGuess.setVisible(false);
        OfferAnswerButtons(*this);
        break;
    case 20:
        ShowHelpBox(QString(), QStringLiteral("We balance equations"), QStringLiteral("by placing numbers"),
                    QStringLiteral("in front of the"), QStringLiteral("symbols for the"),
                    QStringLiteral("reactants or products."));
        break;
    case 21:
        cmdGoFast_Click();
        break;
    }
}

void frmBETut6::cmdSubmit_Click()
{
    const QString typed = txtNumberGuess.Text();
    const bool counting = StepCount >= kFirstCount && StepCount <= kLastCount;
    // While counting, the hidden caption in the table is the answer: two steps after kFirstCount,
    // index 2 gives "1", the hydrogen on the right. The later questions, about molecules, hydrogen
    // and chlorine, all have the answer 2.
    const QString expected = counting ? lblRPTnumber[StepCount - kFirstCount].Caption() : QStringLiteral("2");
    if (typed == expected) {
        PraiseNumberAnswer(*this);
        if (counting)
            lblRPTnumber[StepCount - kFirstCount].setVisible(true);
        // These two labels were emptied at kBlink. The new total is written here, and only after a
        // right answer, so the table does not give it away.
        if (StepCount == kHydrogenNow || StepCount == kChlorineNow) {
            Label& count = lblRPTnumber[StepCount == kHydrogenNow ? 2 : 3];
            count.setCaption(QStringLiteral("2"));
            count.setVisible(true);
        }
        return;
    }
    // From here on the answer was wrong: the step stays the same, and the help box chosen below
    // fits the question.
    AnswerAgain(txtNumberGuess);
    const QString on = QStringLiteral("on the left hand side.");
    switch (StepCount) {
    case 5:
        ShowHelpBox(QString(), QStringLiteral("There is one"), QStringLiteral("hydrogen molecule"), on, QString(),
                    QStringLiteral("It is made of"), QStringLiteral("2 hydrogen atoms."));
        break;
    case 6:
        ShowHelpBox(QString(), QStringLiteral("There is one"), QStringLiteral("chlorine molecule"), on, QString(),
                    QStringLiteral("It is made of"), QStringLiteral("2 chlorine atoms."));
        break;
    // The questions about the right-hand side share one hint and differ only in the element named.
    case 7:
    case 8:
        ShowHelpBox(QString(), QStringLiteral("The equation shows"), QStringLiteral("only one"),
                    StepCount == 7 ? QStringLiteral("hydrogen atom") : QStringLiteral("chlorine atom"),
                    QStringLiteral("on the right hand side."));
        break;
    case kMolecules:
        // Starts the replay, so that the molecules can be counted while the question stays open.
        TimerHClAppear.setEnabled(true);
        ShowHelpBox(QString(), QString(), QStringLiteral("NO !!"), QString(), QStringLiteral("Count the"),
                    QStringLiteral("molecules . . ."));
        break;
    case kHydrogenNow:
    case kChlorineNow:
        // The hint spells out the sum: 2 HCl molecules with one atom of the element in each make
        // 2.
        ShowHelpBox(QString(), QStringLiteral("There are now 2"), QStringLiteral("HCl molecules on"),
                    QStringLiteral("the right hand side."), QString(), QStringLiteral("Each contains one"),
                    StepCount == kHydrogenNow ? QStringLiteral("hydrogen atom.") : QStringLiteral("chlorine atom."));
        break;
    }
}

void frmBETut6::CmdAnswer_Click(int index)
{
    // The buttons have a meaning only in the two questions about balance.
    if (StepCount != kBalanced && StepCount != kBalancedNow)
        return;
    // Button 1 is "no" and button 0 "yes". Before the 2 is added, the left has two atoms of each
    // element and the right one, so "no" is right; afterwards both sides have two, and "yes" is.
    const int right = StepCount == kBalanced ? 1 : 0;
    if (index == right) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, right);
        return;
    }
    // A wrong answer gets the same hint in both questions. It tells how to decide without giving
    // the answer.
    ShowHelpBox(QString(), QStringLiteral("Is the number of"), QStringLiteral("each type of atom"),
                QStringLiteral("the same on each"), QStringLiteral("side of the"), QStringLiteral("equation"),
                QStringLiteral("?"));
}

void frmBETut6::CmdAnswer_KeyPress(int, int& keyAscii)
{
    // A negative result stands for a key that answers nothing; otherwise the key acts like a click
    // on the button of that index.
    const int answer = balancing::YesNoKeyAnswer(keyAscii);
    if (answer >= 0)
        CmdAnswer_Click(answer);
}

// Turns the coefficient on and off at every tick while the timer is enabled.
void frmBETut6::Timer1_Timer() { Label6[1].setVisible(!Label6[1].Visible()); }

void frmBETut6::TimerHClAppear_Timer()
{
    // HClReplay turns the tick count into the next action, so the sequence is decided there and
    // this method only carries it out.
    switch (balancing::HClReplay(HClAppearTick)) {
    case balancing::ReplayStep::Clear:
        Cls();
        break;
    case balancing::ReplayStep::DrawFirst:
        drawProduct(0);
        break;
    case balancing::ReplayStep::DrawSecond:
        drawProduct(1);
        break;
    case balancing::ReplayStep::Stop:
        TimerHClAppear.setEnabled(false);
        break;
    }
    // The count goes up after every tick, including the one that stops the timer, and this handler
    // does not set it back.
    ++HClAppearTick;
}
