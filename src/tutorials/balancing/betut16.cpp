#include "tutorials/balancing/betut16.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "shell/answer_boxes.h"
#include "shell/global1.h"
#include "shell/help_box.h"
#include "tutorials/balancing/betut_chain.h"
#include "tutorials/balancing/betut_common.h"

using namespace forms;
using namespace palette;
using namespace betut;

REGISTER_PAGE(frmBETut16);

namespace {
// Neutral row colour, used until both counts of a row are known and again while a changed count is
// being retyped. Green then marks equal counts and red unequal ones.
constexpr Colour kRowGrey = LightGrey;
// Every wrong entry simply vanishes: no count, no beep, no clue.
constexpr TypedCells::Style kCells{{false, 0}, false, false};
// These three values are indexes into CmdAnswer, so they must keep the order in which the
// constructor lists the buttons.
constexpr int kHydrogen = 0;
constexpr int kOxygen = 1;
constexpr int kSulfur = 2;
} // namespace

frmBETut16::frmBETut16()
    : SteppedPage(beTutChain(), "frmBETut16"),
      cells(*this, txtRPTnumber, lblRPTnumber, nullptr, FlashTick, kCells)
{
    auto formula = [](ControlArray<Label>& labels, int first, const QStringList& parts, double left) {
        std::vector<Label*> row;
        std::vector<Script> scripts;
        for (int i = 0; i < parts.size(); ++i) {
            const bool digit = parts[i].front().isDigit();
            row.push_back(&formulaLabel(labels.add(first + i), parts[i], 0, 1590, digit ? 24 : 30));
            scripts.push_back(digit ? Script::Lowered : Script::Line);
        }
        layFormula(row, scripts, left);
        for (Label* l : row)
            if (l->Caption().front().isDigit())
                l->setTop(1950);
    };
    formula(Label4, 0, {"H", "2", "S"}, 3451);
    formula(Label5, 0, {"SO", "2"}, 5491);
    formula(Label6, 0, {"H", "2", "O"}, 9091);
    formula(Label6, 3, {"S"}, 12211);
    formulaLabel(Label8, QStringLiteral("2"), 0, 1590, 30, Yellow);
    Label8.setLeft(Label4[0].Left() - Label8.Width());
    formulaLabel(Label7, QStringLiteral("2"), 0, 1590, 30, Yellow);
    Label7.setLeft(Label6[0].Left() - Label7.Width());
    formulaLabel(Label9, QStringLiteral("3"), 0, 1590, 30, Yellow);
    Label9.setLeft(Label6[3].Left() - Label9.Width());
    const double middle = 1590 + Label4[0].Height() / 2;
    const double h2sEnd = Label4[2].Left() + Label4[2].Width();
    plusSign(Line1.add(0), Line1.add(1), (h2sEnd + Label5[0].Left()) / 2, middle, 210);
    const double so2End = Label5[1].Left() + Label5[1].Width();
    equationArrow(Line1.add(2), Line1.add(3), Line1.add(4), so2End + 300, Label7.Left() - 300, middle);
    const double h2oEnd = Label6[2].Left() + Label6[2].Width();
    plusSign(Line1.add(5), Line1.add(6), (h2oEnd + Label9.Left()) / 2, middle, 210);

    rowBox(shpRPT1, 3848, 2670, kRowGrey);
    rowBox(shpRPT2, 3848, 3510, kRowGrey);
    rowBox(shpRPT3, 3848, 4350, kRowGrey);
    const double tops[3] = {2790, 3630, 4470};
    const char* symbols[6] = {"H", "H", "S", "S", "O", "O"};
    for (int i = 0; i < 6; ++i) {
        // Symbol 4 is the products' oxygen, 5 the reactants'.
        const bool products = i == 4 ? true : i == 5 ? false : i % 2 == 1;
        tableLabel(lblRPTSymbol.add(i), QString::fromLatin1(symbols[i]), products ? 9608 : 5888, tops[i / 2], Black);
    }
    const char* counts[6] = {"2", "2", "2", "2", "1", "1"};
    for (int i = 0; i < 6; ++i) {
        tableLabel(lblRPTnumber.add(i), QString::fromLatin1(counts[i]), i < 3 ? 4688 : 8408, tops[i % 3], Black, 735);
        tableCell(txtRPTnumber.add(i), lblRPTnumber[i]);
    }
    // The seventh cell stands in the equation where the 3 before S goes.
    tableCell(txtRPTnumber.add(6), Label9, 780);
    txtRPTnumber[6].Move(Label6[3].Left() - 735, 1590, 735, 780);
    placeBalanceLast(imgBalLast, 6848, 3390);

    design::Lines lines;
    lines.add(Label2, {5310, {"", "", ""}, {Cyan, Yellow, Cyan}});
    lines.add(Label2, {6030, {"", "", ""}, {Cyan, Magenta, Cyan}});
    lines.add(Label2, {6750, {"", "", ""}, {Cyan, Yellow, Cyan}});

    // Wide enough for "hydrogen" at 30 pt inside the focus frame, with the
    // same gap between each two buttons ("sulfur" moves a little right).
    design::buttons(CmdAnswer, {{"hydrogen", 1928, 7590, 2460}, {"oxygen", 4568, 7590, 2460},
                                {"sulfur", 7208, 7590, 2460}});
    CmdAnswer.Click = [this](int i) { CmdAnswer_Click(i); };
    numberQuestion(txtNumberGuess, cmdSubmit, 11888, 5070);
    cmdSubmit.setLeft(11648);
    cmdSubmit.setTop(6510);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    design::praise(lblPraise, {9368, 7590});

    design::timer(tmrS, 200, [this] { tmrS_Timer(); });
    design::timer(Timer1, 100, [this] { Timer1_Timer(); });
}

void frmBETut16::Form_Load()
{
    imgBalLast.setPicture(Global1::get().ImageBalanceLast.picture());
    SteppedPage::Form_Load();
}

void frmBETut16::openCell(int index, const char* expected) { cells.open(index, QString::fromLatin1(expected)); }

// Expects nine captions, in label order. Empty strings clear words left by an earlier step. Labels
// are not moved here, so callers lay the lines out again afterwards.
void frmBETut16::setLines(const QStringList& captions) { setCaptions(span(Label2, 0, 8), captions); }

// Lays out each line of three labels against the first table row. Call it after setLines, since
// the layout depends on the new words.
void frmBETut16::centreOnTable()
{
    for (int first : {0, 3, 6})
        JoinLabelsInShape3(*this, shpRPT1, Label2[first], Label2[first + 1], Label2[first + 2], 2);
}

void frmBETut16::colourRow(Shape& box, Colour colour)
{
    box.setFillColor(colour);
    box.setBorderColor(colour);
}

// Puts the coefficient question into the three text lines and opens the number box. The answer
// buttons of the step before are hidden first.
void frmBETut16::askNumberFor(const QString& formula, const QString& element, Colour colour)
{
    HideAnswerButtons(*this);
    setLines({QStringLiteral("What number do we need to place"), QString(), QString(), QStringLiteral("in front of "),
              formula, QStringLiteral("to balance the"), element, QStringLiteral("atoms?"), QString()});
    // On the third line the element name now stands in label 6 and "atoms?" in label 7, which was
    // built yellow, so both colours are set again.
    Label2[6].setForeColor(colour);
    Label2[7].setForeColor(Cyan);
    JoinLabels3(*this, Label2[0], Label2[1], Label2[2], 2);
    JoinLabels3(*this, Label2[3], Label2[4], Label2[5], 2);
    JoinLabels2(*this, Label2[6], Label2[7], 2);
    showAll(span(Label2, 0, 7));
    AskNumber(*this);
}

// A row is coloured in the step after its last cell was opened, which is why many cases colour one
// row and open a cell of another.
void frmBETut16::ShowStep()
{
    switch (StepCount) {
    case 0:
        showAll(Label4);
        showAll(Label5);
        showAll(Label6);
        for (forms::Line& l : Line1)
            l.setVisible(true);
        break;
    case kSingleAtom:
        setLines({QStringLiteral("Of which element is there"), QString(), QString(), QStringLiteral("a "),
                  QStringLiteral("single atom "), QStringLiteral("on one side?"), QString(), QString(), QString()});
        centreOnTable();
        showAll(Label2);
        OfferAnswerButtons(*this);
        break;
    case kBlinkS:
        HideAnswerButtons(*this);
        showAll(Label2, false);
        setLines({QStringLiteral("There is a "), QStringLiteral("single atom "), QStringLiteral("of"),
                  QStringLiteral("sulfur "), QStringLiteral("on the right hand side,"), QString(),
                  QStringLiteral("so we will balance "), QStringLiteral("sulfur "), QStringLiteral("last.")});
        centreOnTable();
        showAll(span(Label2, 0, 5));
        tmrS.setEnabled(true);
        break;
    case 3:
        // The blink can stop on yellow, so the colour is put back to cyan after the timer is off.
        tmrS.setEnabled(false);
        Label6[3].setForeColor(Cyan);
        showAll(span(Label2, 6, 8));
        for (Shape* s : {&shpRPT1, &shpRPT2, &shpRPT3})
            s->setVisible(true);
        showAll(lblRPTSymbol);
        imgBalLast.setVisible(true);
        break;
    case kFirstCell:
        showAll(Label2, false);
        Label2[3].setCaption(QStringLiteral("Now fill in the numbers in the table . . ."));
        FitLabelInShape(*this, shpRPT1, Label2[3], 2);
        Label2[3].setVisible(true);
        openCell(0, "2");
        break;
    case 5:
        openCell(1, "2");
        break;
    case 6:
        openCell(2, "2");
        break;
    case 7:
        openCell(3, "2");
        break;
    case 8:
        // Cells 0 and 3 now hold hydrogen's 2 and 2, so the row is green. Sulfur and oxygen follow
        // with 2 against 1 and turn red.
        colourRow(shpRPT1, Green);
        openCell(4, "1");
        break;
    case 9:
        colourRow(shpRPT2, Red);
        openCell(5, "1");
        break;
    case 10:
        colourRow(shpRPT3, Red);
        Label2[3].setVisible(false);
        break;
    case kBalanceFirst:
        Label2[3].setCaption(QStringLiteral("Which element will we balance first?"));
        FitLabelInShape(*this, shpRPT1, Label2[3], 2);
        Label2[3].setVisible(true);
        OfferAnswerButtons(*this);
        // Sulfur has been put last, so it is not offered here. CmdAnswer_Click relies on this: the
        // one wrong choice left is hydrogen.
        CmdAnswer[kSulfur].setVisible(false);
        break;
    case kBeforeH2O:
        askNumberFor(QStringLiteral("H2O "), QStringLiteral("oxygen "), Red);
        break;
    case 13:
    case 18:
        HideNumberAnswer(*this);
        setLines({QStringLiteral("Now fill in the numbers"), QString(), QString(), QStringLiteral("which have changed."),
                  QString(), QString(), QString(), QString(), QString()});
        centreOnTable();
        // Both steps expect 4 hydrogens: 2H2O gives 2 x 2 in cell 3 of the products, and 2H2S
        // gives 2 x 2 in cell 0 of the reactants.
        openCell(StepCount == 13 ? 3 : 0, "4");
        break;
    case 14:
        // Hydrogen is now 2 on the left and 4 on the right, so a row that was green turns red
        // until H2S gets its coefficient.
        colourRow(shpRPT1, Red);
        openCell(5, "2");
        break;
    case 15:
        colourRow(shpRPT3, Green);
        showAll(span(Label2, 0, 7), false);
        break;
    case kBalanceNext:
        Label2[3].setCaption(QStringLiteral("Which element will we balance next?"));
        FitLabelInShape(*this, shpRPT1, Label2[3], 2);
        Label2[3].setVisible(true);
        CmdAnswer[kSulfur].setVisible(true);
        OfferAnswerButtons(*this);
        // Oxygen is already balanced at 2 and 2, so its button goes and sulfur's returns as the
        // one wrong choice.
        CmdAnswer[kOxygen].setVisible(false);
        break;
    case kBeforeH2S:
        askNumberFor(QStringLiteral("H2S "), QStringLiteral("hydrogen "), White);
        break;
    case 19:
        colourRow(shpRPT1, Green);
        // Two sulfurs from 2H2S and one from SO2 make 3.
        openCell(1, "3");
        break;
    case 20:
        colourRow(shpRPT2, Red);
        showAll(span(Label2, 0, 7), false);
        break;
    case 21:
        Label2[0].setCaption(QStringLiteral("Now it is easy to balance the single atoms of sulfur"));
        FitLabelInShape(*this, shpRPT1, Label2[0], 2);
        Label2[0].setVisible(true);
        break;
    case kBeforeS: {
        // The line keeps its place, widened about its middle to its words.
        const double middle = Label2[3].Left() + Label2[3].Width() / 2;
        Label2[3].setCaption(QStringLiteral("Fill in the number . . ."));
        const double width = captionWidth(Label2[3]);
        Label2[3].setWidth(width);
        // With a middle of 6000 and a width of 3000, the label starts at 4500.
        Label2[3].setLeft(middle - width / 2);
        Label2[3].setVisible(true);
        openCell(6, "3");
        break;
    }
    case kWellDone:
        // The last 3 was typed into the equation, not the table, so the products' sulfur count is
        // changed from 1 to 3 here to match the reactants.
        lblRPTnumber[4].setCaption(QStringLiteral("3"));
        colourRow(shpRPT2, Green);
        Label9.setVisible(true);
        setLines({QString(), QString(), QString(), QStringLiteral("The equation is now balanced !!"), QString(),
                  QString(), QStringLiteral("* ! *    Well Done    * ! *"), QString(), QString()});
        centreOnTable();
        showAll(span(Label2, 1, 5));
        // Label 6 is hidden but keeps its caption, which Timer1 passes to PaintRainbowCaption at
        // each tick.
        Label2[6].setVisible(false);
        Timer1.setEnabled(true);
        break;
    case 24:
        Timer1.setEnabled(false);
        cmdGoFast_Click();
        break;
    }
}

void frmBETut16::cmdSubmit_Click()
{
    if (StepCount != kBeforeH2O && StepCount != kBeforeH2S)
        return;
    const bool oxygen = StepCount == kBeforeH2O;
    if (txtNumberGuess.Text() == QStringLiteral("2")) {
        PraiseNumberAnswer(*this);
        if (oxygen) {
            Label7.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            colourRow(shpRPT3, kRowGrey);
            lblRPTnumber[3].setCaption(QString());
            lblRPTnumber[5].setCaption(QString());
        } else {
            Label8.setVisible(true);
            colourRow(shpRPT1, kRowGrey);
            colourRow(shpRPT2, kRowGrey);
            lblRPTnumber[0].setCaption(QString());
            lblRPTnumber[1].setCaption(QString());
        }
        return;
    }
    AnswerAgain(txtNumberGuess);
    if (oxygen)
        ShowHelpBox(QString(), QStringLiteral("There is only one"), QStringLiteral("oxygen on the"),
                    QStringLiteral("right hand side,"), QString(), QStringLiteral("there needs to be"),
                    QStringLiteral("two."));
    else
        ShowHelpBox(QString(), QStringLiteral("There are four"), QStringLiteral("hydrogens on the"),
                    QStringLiteral("right hand side,"), QString(), QStringLiteral("and only two on"),
                    QStringLiteral("the left hand side."));
}

void frmBETut16::CmdAnswer_Click(int index)
{
    int right = -1;
    switch (StepCount) {
    case kSingleAtom: right = kSulfur; break;
    case kBalanceFirst: right = kOxygen; break;
    case kBalanceNext: right = kHydrogen; break;
    default: return;
    }
    if (index == right) {
        lblPraise.setCaption(RandomPraise());
        lblPraise.setVisible(true);
        MarkAnswerButtons(*this, right);
        return;
    }
    // The later branches need not test index, because the hidden button leaves a single wrong
    // choice: hydrogen at kBalanceFirst, sulfur at kBalanceNext.
    if (StepCount == kSingleAtom && index == kHydrogen)
        ShowHelpBoxChem(QString(), QStringLiteral("Hydrogen"), QStringLiteral("is in compounds"),
                        QStringLiteral("on both sides."), QStringLiteral("H2S"), QStringLiteral("on the left and"),
                        QStringLiteral("H2O"), QStringLiteral("on the right."));
    else if (StepCount == kSingleAtom)
        ShowHelpBoxChem(QString(), QStringLiteral("Oxygen"), QStringLiteral("is in compounds"),
                        QStringLiteral("on both sides."), QStringLiteral("SO2"), QStringLiteral("on the left and"),
                        QStringLiteral("H2O"), QStringLiteral("on the right."));
    else if (StepCount == kBalanceFirst)
        ShowHelpBox(QString(), QStringLiteral("Hydrogen"), QStringLiteral("is already"), QStringLiteral("balanced !"));
    else
        ShowHelpBox(QString(), QStringLiteral("Remember      "), QString(), QStringLiteral("we are balancing"),
                    QStringLiteral("sulfur last."));
}

void frmBETut16::tmrS_Timer() { Label6[3].setForeColor(Label6[3].ForeColor() == Yellow ? Cyan : Yellow); }

void frmBETut16::Timer1_Timer() { PaintRainbowCaption(*this, Label2[6]); }
