// The equation on a page: the drawn line, the atom counts and their lights,
// the quiz's judgement and the coefficient buttons, driven on the quiz page
// with equations of our own.
#include "support/page_test.h"

#include "equations/eqn_quiz.h"
#include "shell/help_box.h"

using namespace forms;
using equations::CoefficientSide;
using equations::Equation;
using equations::makeEquation;

namespace {

constexpr Colour kGreen = 0x00FF00;
// The red component sits in the low byte, so 0x0000FF is red here and not blue.
constexpr Colour kRed = 0x0000FF;

// One expected row of the atom table: the symbol and its totals on the reactant and product sides.
// Symbols are two characters wide, so a one-letter element carries a trailing blank, as in "O ".
struct Row {
    const char* symbol;
    int left, right;
};

class EqnDisplay : public PageTest {
protected:
    // Opens the page on the first call and keeps the pointer, so equations put up later in the
    // same test land on the same page and meet whatever the one before left there.
    frmEqnQuiz& quiz()
    {
        if (!quiz_)
            quiz_ = &open<frmEqnQuiz>(QStringLiteral("frmEqnQuiz"));
        return *quiz_;
    }

    // Continue is hidden first because an equation balanced earlier on the same page leaves it
    // visible, and the checks on praise read its visibility.
    frmEqnQuiz& putUp(const Equation& e)
    {
        // As the quiz does before each equation.
        quiz().cmdContinue.setVisible(false);
        quiz().putUpEquation(e);
        return quiz();
    }

    // Clicks the button, as a student does before typing on it, then types.
    void typeOn(CommandButton& b, char c)
    {
        // A balanced equation disables its buttons. The click is then left out, but the key is
        // still sent to the widget.
        if (b.Enabled())
            click(b);
        QTest::keyClick(b.widget(), c);
    }

    // Types the coefficients in order, reactants then products; 0 skips one.
    void typeAll(const std::vector<int>& digits)
    {
        frmEqnQuiz& q = quiz();
        for (size_t k = 0; k < digits.size(); ++k) {
            if (digits[k] == 0)
                continue;
            const bool reactant = int(k) < q.PageEquation.NumReactants;
            // k counts from 0 over both sides, while the button arrays count from 1 on each side.
            // With two reactants, k = 2 gives 2 + 1 - 2 = 1, the first product.
            const int i = reactant ? int(k) + 1 : int(k) + 1 - q.PageEquation.NumReactants;
            // The sum yields a digit character only for 1 to 9, so the lists may not hold larger
            // coefficients.
            typeOn(reactant ? q.cmdRNum[i] : q.cmdPNum[i], char('0' + digits[k]));
        }
    }

    // Checks all five rows the page has, not only those expected, so that a row left showing from
    // an earlier equation fails the test. The ASSERT ends this helper alone; the calling test goes
    // on.
    void expectRows(const std::vector<Row>& rows)
    {
        frmEqnQuiz& q = quiz();
        ASSERT_EQ(q.PageAtomTable.NumRows, int(rows.size()));
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            const bool used = k <= int(rows.size());
            EXPECT_EQ(q.Shape1[k].Visible(), used);
            EXPECT_EQ(q.lblRNum[k].Visible(), used);
            EXPECT_EQ(q.lblRSymbol[k].Visible(), used);
            EXPECT_EQ(q.lblPNum[k].Visible(), used);
            EXPECT_EQ(q.lblPSymbol[k].Visible(), used);
            if (!used)
                continue;
            const Row& r = rows[size_t(k - 1)];
            EXPECT_EQ(q.lblRSymbol[k].Caption(), QString::fromUtf8(r.symbol));
            EXPECT_EQ(q.lblPSymbol[k].Caption(), QString::fromUtf8(r.symbol));
            EXPECT_EQ(q.lblRNum[k].Caption(), QString::number(r.left));
            EXPECT_EQ(q.lblPNum[k].Caption(), QString::number(r.right));
            // The light compares the two totals of its own row, so one page can show green and red
            // together: Mg 1 | 1 is green while O 2 | 1 is red.
            EXPECT_EQ(q.Shape1[k].FillColor(), r.left == r.right ? kGreen : kRed);
        }
    }

    frmEqnQuiz* quiz_ = nullptr;
};

// One equation, what is typed on it and what the page must then show. An empty typed list leaves
// the equation as put up. A divisor other than 0 goes with praised being false: the atoms balance,
// but the coefficients can still be divided.
struct CountCase {
    const char* name;
    Equation equation;
    std::vector<int> typed;
    std::vector<Row> rows;
    bool praised;
    int divisor; // help box asking to divide by this; 0: none
};

} // namespace

TEST_F(EqnDisplay, CountsLightsPraiseAndTheLowestTermsBox)
{
    const Equation mg = makeEquation({"Mg", "O2"}, {"MgO"});
    // For 2 C2H6 + 7 O2 -> 4 CO2 + 6 H2O the oxygen is 7 x 2 = 14 on the left and 4 x 2 + 6 = 14
    // on the right. The smallest coefficient is 2, but 7 is not divisible by it, so the equation
    // is praised. In contrast 4, 2, 4 divides by 2 and 6, 3, 6 by 3, which brings up the box.
    // Brackets multiply: Al2(SO4)3 holds 3 x 4 = 12 oxygen atoms.
    const std::vector<CountCase> cases = {
        {"as handed out", mg, {}, {{"Mg", 1, 1}, {"O ", 2, 1}}, false, 0},
        {"balanced", mg, {2, 0, 2}, {{"Mg", 2, 2}, {"O ", 2, 2}}, true, 0},
        {"twice over", mg, {4, 2, 4}, {{"Mg", 4, 4}, {"O ", 4, 4}}, false, 2},
        {"three times over", mg, {6, 3, 6}, {{"Mg", 6, 6}, {"O ", 6, 6}}, false, 3},
        {"smallest 2 but no common factor", makeEquation({"C2H6", "O2"}, {"CO2", "H2O"}), {2, 7, 4, 6},
         {{"C ", 4, 4}, {"H ", 12, 12}, {"O ", 14, 14}}, true, 0},
        {"reactant order decides the rows", makeEquation({"HCl", "Mg"}, {"MgCl2", "H2"}), {},
         {{"H ", 1, 2}, {"Cl", 1, 2}, {"Mg", 1, 1}}, false, 0},
        {"five rows", makeEquation({"ZnCl2", "Na3PO4"}, {"NaCl", "Zn3(PO4)2"}), {},
         {{"Zn", 1, 3}, {"Cl", 2, 1}, {"Na", 3, 1}, {"P ", 1, 2}, {"O ", 4, 8}}, false, 0},
        {"a total of twelve", makeEquation({"CuSO4", "Al"}, {"Al2(SO4)3", "Cu"}), {},
         {{"Cu", 1, 1}, {"S ", 1, 3}, {"O ", 4, 12}, {"Al", 1, 2}}, false, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one page, so a help box from the case before must go first or it would
        // be taken for this one's.
        CloseHelpBox();
        frmEqnQuiz& q = putUp(c.equation);
        typeAll(c.typed);
        expectRows(c.rows);
        EXPECT_EQ(q.PageBalanced, c.praised);
        EXPECT_EQ(q.lblPraise.Visible(), c.praised);
        EXPECT_EQ(q.cmdContinue.Visible(), c.praised);
        EXPECT_EQ(q.cmdContinue.hasFocus(), c.praised);
        // Praise locks all eight buttons, hidden ones included, so the balanced coefficients can
        // no longer be changed.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(q.cmdRNum[i].Enabled(), !c.praised);
            EXPECT_EQ(q.cmdPNum[i].Enabled(), !c.praised);
        }
        frmYellowHelp* box = HelpBox();
        ASSERT_EQ(box != nullptr, c.divisor != 0);
        if (box) {
            ASSERT_EQ(box->printedLines.size(), 8);
            EXPECT_EQ(box->printedLines[0], QStringLiteral("This equation is"));
            EXPECT_EQ(box->printedLines[4], QStringLiteral("by  %1").arg(c.divisor));
        }
    }
}

TEST_F(EqnDisplay, AShorterTableLeavesNoTraceOfTheRowsBefore)
{
    // This equation fills four rows and the next only three, so the second expectRows finds row 4
    // hidden only if the page clears what it no longer uses. Oxygen here is 2 + 1 = 3 against 3 +
    // 1 = 4.
    putUp(makeEquation({"CO2", "KOH"}, {"K2CO3", "H2O"}));
    expectRows({{"C ", 1, 1}, {"O ", 3, 4}, {"K ", 1, 2}, {"H ", 1, 2}});
    putUp(makeEquation({"Na2O", "H2O"}, {"NaOH"}));
    expectRows({{"Na", 2, 1}, {"O ", 2, 1}, {"H ", 2, 1}});
}

TEST_F(EqnDisplay, DrawsButtonsBlankInFrontOfEachFormulaAndTheArrowBetweenTheSides)
{
    Equation e = makeEquation({"Cu", "HNO3"}, {"Cu(NO3)2", "NO2", "H2O"});
    e.Reactants(2).Coefficient = 4; // whatever the coefficients hold, the buttons start blank
    frmEqnQuiz& q = quiz();
    // A leftover caption is planted so that the blank check below shows DrawEquation clearing it,
    // rather than a button that was empty all along.
    q.cmdPNum[1].setCaption(QStringLiteral("7"));
    const equations::EquationLayout at = DrawEquation(q, e);
    EXPECT_TRUE(at.fits);
    EXPECT_EQ(at.fontSize, 30);
    EXPECT_EQ(q.FontSize(), 30);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(q.cmdRNum[i].Visible(), i <= 2) << i;
        EXPECT_EQ(q.cmdPNum[i].Visible(), i <= 3) << i;
        // Button 1 is left out because it holds the focus and therefore shows a 1, which is
        // checked further down.
        if (q.cmdRNum[i].Visible() && i > 1) {
            EXPECT_EQ(q.cmdRNum[i].Caption(), QString());
        }
        if (q.cmdPNum[i].Visible()) {
            EXPECT_EQ(q.cmdPNum[i].Caption(), QString());
        }
    }
    // The first button has the focus, highlighted with its 1.
    EXPECT_TRUE(q.cmdRNum[1].hasFocus());
    EXPECT_EQ(q.cmdRNum[1].Caption(), QStringLiteral("1"));
    EXPECT_EQ(q.cmdRNum[1].BackColor(), equations::kCoefficientHighlight);
    EXPECT_EQ(q.cmdPNum[1].BackColor(), equations::kCoefficientIdle);
    // Left to right: the reactants' buttons, the arrow, the products' buttons.
    EXPECT_LT(q.cmdRNum[1].Left(), q.cmdRNum[2].Left());
    EXPECT_LT(q.cmdRNum[2].Left() + q.cmdRNum[2].Width(), q.Line1[0].X1());
    // Line1[0] is the shaft. The other two lines start 360 short of its right end and meet it
    // there, forming the head.
    EXPECT_DOUBLE_EQ(q.Line1[0].X2() - q.Line1[0].X1(), 720);
    for (int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(q.Line1[k].X2(), q.Line1[0].X2());
        EXPECT_DOUBLE_EQ(q.Line1[k].X1(), q.Line1[0].X2() - 360);
        EXPECT_TRUE(q.Line1[k].Visible());
    }
    EXPECT_LT(q.Line1[0].X2(), q.cmdPNum[1].Left());
    EXPECT_LT(q.cmdPNum[1].Left(), q.cmdPNum[2].Left());
    EXPECT_LT(q.cmdPNum[2].Left(), q.cmdPNum[3].Left());
    // Centred on the page.
    EXPECT_NEAR(at.startX, q.ScaleWidth() - (at.startX + at.width), 1);
    EXPECT_DOUBLE_EQ(q.cmdRNum[1].Left(), at.startX);
}

TEST_F(EqnDisplay, AWideLineShrinksToFitAndStopsAtTheFloor)
{
    frmEqnQuiz& q = quiz();
    // Wider than the page at 30 pt, but fitting a few points lower.
    const Equation wide = makeEquation({"Ca3(PO4)2", "Ca3(PO4)2", "Ca3(PO4)2", "Ca3(PO4)2"},
                                       {"Ca3(PO4)2", "Ca3(PO4)2", "Ca3(PO4)2", "Ca3(PO4)2"});
    // DrawEquation is called directly, not through putUp, because the test needs the layout it
    // returns.
    equations::EquationLayout at = DrawEquation(q, wide);
    EXPECT_TRUE(at.fits);
    EXPECT_LT(at.fontSize, 30);
    // A size strictly between 10 and 30 shows that the line was shrunk until it fitted and did not
    // simply drop to the floor.
    EXPECT_GT(at.fontSize, 10);
    EXPECT_GE(q.cmdRNum[1].Left(), 0);
    EXPECT_LE(q.cmdPNum[4].Left() + q.cmdPNum[4].Width(), q.ScaleWidth());
    // The smaller size holds for the drawn line only. The page's own font must be back at 30
    // afterwards, or the next equation would start from the shrunken size.
    EXPECT_EQ(q.FontSize(), 30);

    // Too wide even at 10 pt: printed at 10 pt all the same.
    const std::string f = "Ca3(PO4)2Ca3(PO4)2Ca3(PO4)2";
    const Equation huge = makeEquation({f, f, f, f}, {f, f, f, f});
    at = DrawEquation(q, huge);
    // Since the line is drawn in any case, the layout's fits value is what tells a caller that it
    // runs over.
    EXPECT_FALSE(at.fits);
    EXPECT_EQ(at.fontSize, 10);
    EXPECT_TRUE(q.cmdPNum[4].Visible());
    EXPECT_EQ(q.FontSize(), 30);
}

// ---- The coefficient buttons ----------------------------------------------

TEST_F(EqnDisplay, CoefficientButtonsTakeOnlyTheDigitsOneToNine)
{
    frmEqnQuiz& q = putUp(makeEquation({"Na", "Cl2"}, {"NaCl"}));
    CommandButton& na = q.cmdRNum[1];
    typeOn(na, '3');
    ASSERT_EQ(na.Caption(), QStringLiteral("3"));
    const QString countNa = q.lblRNum[1].Caption();

    // A key other than 0 is sent as a Qt key code; otherwise the character c is typed.
    struct Key { const char* name; int key; char c; };
    const Key refused[] = {{"a", 0, 'a'}, {"0", 0, '0'}, {"space", 0, ' '}, {"minus", 0, '-'},
                           {"backspace", Qt::Key_Backspace, 0}, {"escape", Qt::Key_Escape, 0}};
    for (const Key& k : refused) {
        SCOPED_TRACE(k.name);
        // Reset for each key, so that the count of 1 below means exactly one beep for this key.
        beeps = 0;
        if (k.key)
            QTest::keyClick(na.widget(), Qt::Key(k.key));
        else
            QTest::keyClick(na.widget(), k.c);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(na.Caption(), QStringLiteral("3"));
        EXPECT_EQ(q.PageEquation.Reactants(1).Coefficient, 3);
        EXPECT_EQ(q.lblRNum[1].Caption(), countNa);
    }
    beeps = 0;
    // Each digit replaces the one before, so typing 1 after 3 gives "1" and not "31". NaCl keeps
    // its coefficient of 1, so chlorine stays at 2 | 1 and no digit on Na can balance the equation
    // and lock the button halfway through the loop.
    for (char d = '1'; d <= '9'; ++d) {
        QTest::keyClick(na.widget(), d);
        EXPECT_EQ(na.Caption(), QString(QChar(d)));
        EXPECT_EQ(q.PageEquation.Reactants(1).Coefficient, d - '0');
        EXPECT_EQ(q.lblRNum[1].Caption(), QString(QChar(d))); // Na: one atom a formula
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(EqnDisplay, ArrowKeysMoveTheHighlightAndABlankStandsForOne)
{
    frmEqnQuiz& q = putUp(makeEquation({"Na", "Cl2"}, {"NaCl"}));
    CommandButton& na = q.cmdRNum[1];
    CommandButton& cl2 = q.cmdRNum[2];
    CommandButton& nacl = q.cmdPNum[1];
    auto highlighted = [](CommandButton& b) { return b.BackColor() == equations::kCoefficientHighlight; };

    ASSERT_TRUE(na.hasFocus());
    key(na, Qt::Key_Right);
    EXPECT_TRUE(cl2.hasFocus());
    EXPECT_TRUE(highlighted(cl2));
    EXPECT_FALSE(highlighted(na));
    EXPECT_EQ(na.Caption(), QString()); // its 1 goes when it loses the highlight
    EXPECT_EQ(cl2.Caption(), QStringLiteral("1"));

    QTest::keyClick(cl2.widget(), '3');
    // Down moves forwards just as Right does, and Up below moves back like Left. The step from Cl2
    // to NaCl also crosses from the reactant buttons to the product buttons.
    key(cl2, Qt::Key_Down);
    EXPECT_TRUE(nacl.hasFocus());
    EXPECT_EQ(cl2.Caption(), QStringLiteral("3")); // a digit other than 1 stays
    EXPECT_FALSE(highlighted(cl2));

    key(nacl, Qt::Key_Left);
    EXPECT_TRUE(cl2.hasFocus());
    key(cl2, Qt::Key_Up);
    EXPECT_TRUE(na.hasFocus());
    EXPECT_TRUE(highlighted(na));
    EXPECT_FALSE(highlighted(nacl));

    // A click highlights the clicked button alone.
    click(nacl);
    EXPECT_TRUE(highlighted(nacl));
    EXPECT_FALSE(highlighted(na));
    EXPECT_FALSE(highlighted(cl2));

    // The focus passes over the hidden buttons to Quit and back round.
    key(nacl, Qt::Key_Right);
    // Continue is passed over as well, since putUp hid it.
    EXPECT_TRUE(q.cmdQuit.hasFocus());
    EXPECT_FALSE(highlighted(nacl));
}
