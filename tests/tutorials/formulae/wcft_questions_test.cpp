// Drive tests of the writing-formulae question pages: the typed numbers,
// the typed name, the piece builder, and the formulae judged by the shared
// check, answered right and wrong.
#include <QPointer>

#include "forms/host.h"
#include "forms/pages.h"
#include "formulas/model/formula_clues.h"
#include "formulas/model/formula_diagnosis.h"
#include "shell/help_box.h"
#include "tutorials/formulae/wcft10.h"
#include "tutorials/formulae/wcft13.h"
#include "tutorials/formulae/wcft14.h"
#include "tutorials/formulae/wcft7.h"
#include "tutorials/formulae/wcft8.h"
#include "tutorials/formulae/wcft9.h"
#include "tutorials/formulae/wcft_page_test.h"

using namespace forms;
using namespace palette;

namespace {

// These are the exact colours pieceAt looks for. It tests only the colour inside a rectangle, not
// which piece put it there, so two pieces of one kind cannot be told apart.
constexpr Colour kSodiumPiece = 0x00FFFF;
constexpr Colour kChloridePiece = 0x00FF00;
constexpr Colour kOxidePiece = 0x0000FF;
constexpr Colour kAluminiumPiece = 0xFF9900;
constexpr Colour kHydroxidePiece = 0xD098FF;
constexpr Colour kCalciumPiece = 0x999900;

// Closing steps are compared with this name: the given page when it is registered, otherwise
// MainMenu.
QString orMenu(const char* page)
{
    const QString p = QString::fromUtf8(page);
    return Pages::isRegistered(p) ? p : QStringLiteral("MainMenu");
}

// Turns the clue's std::string lines into the QStringList that printedLines is compared with.
// Nothing is padded, so the number of lines has to agree as well.
QStringList linesOf(const formulas::ClueLines& lines)
{
    QStringList l;
    for (const std::string& s : lines)
        l << QString::fromStdString(s);
    return l;
}

// Pads a clue written out in a test to the eight lines the help box reports. Five lines gain three
// empty ones; a list of eight or more comes back unchanged.
QStringList eight(QStringList lines)
{
    while (lines.size() < 8)
        lines << QString();
    return lines;
}

class WcftQuestions : public WcftPageTest {
protected:
    // The page's own focus: a help box standing beside it takes the keyboard
    // until it closes.
    static bool hasFocus(const FocusableControl& c) { return c.form()->ActiveControl() == &c; }

    // Types into the number box (or, for texts no key can type, puts the
    // text there) and presses Submit.
    static void answerNumber(Form& p, const QString& text, bool byKeys = true)
    {
        // The box and the button are looked up by name, so one helper serves the different page
        // classes that ask for a number.
        TextBox& box = p.textBox(QStringLiteral("txtNumberGuess"));
        // The previous wrong answer is still in the box, since a wrong answer keeps its text.
        // Without this the new keys would be added to it.
        box.setText(QString());
        if (byKeys)
            type(box, text);
        else
            box.setText(text);
        click(p.button(QStringLiteral("cmdSubmit")));
        settle();
    }

    // Clears the formula box with Backspace, types the formula and presses
    // Enter.
    static void answerFormula(WcftFormulaPage& p, const QString& formula)
    {
        // The box is emptied through its own key handling, one Backspace at a time, and an empty
        // box gets no key at all. The loop relies on each Backspace taking a character away.
        while (!p.txtFormulaGuess.Text().isEmpty())
            key(p.txtFormulaGuess, Qt::Key_Backspace);
        type(p.txtFormulaGuess, formula);
        key(p.txtFormulaGuess, Qt::Key_Return);
        settle();
    }

    // Both parameters receive the same page: p is used to find controls by name, page to reach
    // cmdContinue. The question must already be showing, with Continue locked until it is
    // answered.
    static void expectNumberAsked(Form& p, SteppedPage& page)
    {
        EXPECT_TRUE(p.textBox(QStringLiteral("txtNumberGuess")).Visible());
        EXPECT_TRUE(p.button(QStringLiteral("cmdSubmit")).Visible());
        EXPECT_FALSE(page.cmdContinue.Enabled());
        EXPECT_TRUE(hasFocus(p.textBox(QStringLiteral("txtNumberGuess"))));
    }

    // Wrong numbers keep their text, give the focus back to the box and
    // open the clue; the right one praises and hands on to Continue.
    static void expectNumberJudged(SteppedPage& p, const QString& right, const QStringList& clue)
    {
        TextBox& box = p.textBox(QStringLiteral("txtNumberGuess"));
        struct Wrong {
            QString text;
            bool byKeys;
        };
        // For the right answer "2" these are "02", " 2", "2." and nothing. The first three would
        // count as 2 if read as a number, so they show that the text itself is compared. The space
        // is put in directly because the keyboard cannot enter it.
        const Wrong wrongs[] = {{QStringLiteral("0") + right, true}, {QStringLiteral(" ") + right, false},
                                {right + QStringLiteral("."), true}, {QString(), true}};
        for (const Wrong& w : wrongs) {
            answerNumber(p, w.text, w.byKeys);
            EXPECT_EQ(box.Text(), w.text);
            // An ASSERT in a helper leaves only the helper; the calling test carries on with its
            // next line. It stands here because the following line reads through the pointer.
            ASSERT_NE(HelpBox(), nullptr) << w.text.toStdString();
            EXPECT_EQ(HelpBox()->printedLines, eight(clue)) << w.text.toStdString();
            EXPECT_TRUE(hasFocus(box));
            EXPECT_FALSE(p.cmdContinue.Enabled());
            EXPECT_FALSE(p.label(QStringLiteral("lblPraise")).Visible());
            // The clue is closed before the next answer, so that the box found in the next round
            // was opened by that answer. It also makes the later check for no help box meaningful.
            CloseHelpBox();
        }
        // A third digit cannot be typed.
        box.setText(QString());
        type(box, QStringLiteral("123"));
        EXPECT_EQ(box.Text(), QStringLiteral("12"));
        // The right answer comes last because it disables the box and hides Submit, after which
        // nothing more could be tried.
        answerNumber(p, right);
        EXPECT_EQ(HelpBox(), nullptr);
        EXPECT_TRUE(p.label(QStringLiteral("lblPraise")).Visible());
        EXPECT_FALSE(box.Enabled());
        EXPECT_FALSE(p.button(QStringLiteral("cmdSubmit")).Visible());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_TRUE(p.cmdContinue.Default());
        EXPECT_TRUE(hasFocus(p.cmdContinue));
    }

    // The expected text, then the arguments handed to diagnoseFormula. The ions are named without
    // counts or brackets: "Al(OH)3" goes with "Al" and "OH".
    struct Formula {
        const char* expected;
        const char* cation;
        const char* anion;
        int type;
    };

    // The formula in another letter case, or nothing at all, is diagnosed;
    // the expected one is praised.
    static void expectFormulaJudged(WcftFormulaPage& p, const Formula& f)
    {
        // The formula question must already be open. The running cursor timer belongs to this
        // state: it keeps going through wrong answers and stops with the right one.
        EXPECT_TRUE(p.picFormulaGuess.Visible());
        EXPECT_TRUE(p.cmdSubmitFormulaGuess.Visible());
        EXPECT_TRUE(p.cmdSubmitFormulaGuess.Default());
        EXPECT_TRUE(hasFocus(p.txtFormulaGuess));
        EXPECT_FALSE(p.cmdContinue.Enabled());
        EXPECT_TRUE(p.tmrCursor.isRunning());
        const QString expected = QString::fromUtf8(f.expected);
        // "Na2O" is tried as "na2o", "NA2O" and empty. The expected formula needs both a capital
        // and a small letter; one such as "KF" would equal its own upper case and be praised
        // instead of refused.
        for (const QString& wrong : {expected.toLower(), expected.toUpper(), QString()}) {
            answerFormula(p, wrong);
            ASSERT_NE(HelpBox(), nullptr) << wrong.toStdString();
            const formulas::FormulaClue clue =
                formulas::diagnoseFormula(wrong.toStdString(), f.cation, f.anion, f.type);
            // The expected clue comes from the same diagnosis the page should use. This tests that
            // the page hands over the right ions and type and prints the whole result, not how the
            // clue is worded.
            EXPECT_EQ(HelpBox()->printedLines, linesOf(clue.lines)) << wrong.toStdString();
            EXPECT_EQ(p.txtFormulaGuess.Text(), wrong);
            EXPECT_TRUE(hasFocus(p.txtFormulaGuess));
            EXPECT_FALSE(p.cmdContinue.Enabled());
            EXPECT_FALSE(p.lblPraise.Visible());
            EXPECT_TRUE(p.tmrCursor.isRunning());
            CloseHelpBox();
        }
        // The loop above compares the page with the diagnosis only. This ties the all-lower-case
        // answer to one fixed clue, 'b', so a change in the diagnosis itself shows up too.
        answerFormula(p, expected.toLower());
        EXPECT_EQ(HelpBox()->printedLines, linesOf(formulas::clueBox('b')));
        CloseHelpBox();
        answerFormula(p, expected);
        EXPECT_EQ(HelpBox(), nullptr);
        EXPECT_FALSE(p.tmrCursor.isRunning());
        EXPECT_TRUE(p.lblPraise.Visible());
        EXPECT_FALSE(p.lblPraise.Caption().isEmpty());
        EXPECT_FALSE(p.cmdSubmitFormulaGuess.Visible());
        EXPECT_FALSE(p.txtFormulaGuess.Visible());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_TRUE(hasFocus(p.cmdContinue));
    }

    // Joins the captions of one row with nothing between them, so spaces inside the row must come
    // from the captions. Callers add one space themselves where the sentence runs on into a second
    // row.
    static QString sentence(const std::vector<Label*>& row)
    {
        QString s;
        for (Label* l : row)
            s += l->Caption();
        return s;
    }
};

} // namespace

TEST_F(WcftQuestions, Page7AsksHowManySodiumIonsThenTheFormulaOfSodiumOxide)
{
    auto& p = open<frmWCFT7>(QStringLiteral("frmWCFT7"));
    EXPECT_EQ(p.Caption(), QStringLiteral("Writing Chemical Formulae 7"));
    // Of the six labels only 0, 1 and 2 show at first; the next step brings label 5 together with
    // the oxide piece.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.Label1[i].Visible(), i <= 2);
    expectJoined(p.title[0]);
    EXPECT_TRUE(pieceAt(p, p.Shape0[1], kSodiumPiece));
    next(p);
    EXPECT_TRUE(p.Label1[5].Visible());
    EXPECT_TRUE(pieceAt(p, p.Shape0[0], kOxidePiece));
    next(p);
    EXPECT_EQ(sentence(p.question[0]) + QStringLiteral(" ") + sentence(p.questionEnd[0]),
              QStringLiteral("how many sodium ions are needed for each oxide?"));
    expectNumberAsked(p, p);
    // The second sodium must be missing while the question is open, since drawing it would give
    // the answer away.
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kSodiumPiece));
    expectNumberJudged(p, QStringLiteral("2"),
                       {"How many single", "positive charges", "are needed to cancel", "2", "negative charges?"});
    // The second sodium piece comes with the praise.
    EXPECT_TRUE(pieceAt(p, p.Shape0[2], kSodiumPiece));
    next(p);
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    EXPECT_FALSE(p.lblPraise.Visible());
    EXPECT_FALSE(p.Label4[0].Visible());
    EXPECT_FALSE(p.Label3[0].Visible());
    // Index 0 is the oxide and 1 and 2 are the sodiums, in Shape0 as in Shape1. The pieces must be
    // gone from the old places as well as present in the new ones.
    for (int s = 0; s <= 2; ++s)
        EXPECT_FALSE(pieceAt(p, p.Shape0[s], s == 0 ? kOxidePiece : kSodiumPiece)) << s;
    EXPECT_TRUE(pieceAt(p, p.Shape1[0], kOxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[1], kSodiumPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[2], kSodiumPiece));
    next(p);
    EXPECT_EQ(sentence(p.question[0]), QStringLiteral("What is the formula for sodium oxide?"));
    EXPECT_TRUE(p.Label3[3].Visible());
    expectJoined(p.question[0]);
    expectFormulaJudged(p, {"Na2O", "Na", "O", 3});
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT8"));
}

TEST_F(WcftQuestions, Page8DrawsTheMissingChloridesOnTheNextContinue)
{
    auto& p = open<frmWCFT8>(QStringLiteral("frmWCFT8"));
    EXPECT_TRUE(pieceAt(p, p.Shape0[1], kChloridePiece));
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape0[0], kAluminiumPiece));
    next(p);
    EXPECT_EQ(sentence(p.question[0]) + QStringLiteral(" ") + sentence(p.questionEnd[0]),
              QStringLiteral("how many chloride ions are needed for each aluminium?"));
    expectNumberAsked(p, p);
    expectNumberJudged(p, QStringLiteral("3"),
                       {"How many single", "negative charges", "are needed to cancel", "3", "positive charges?"});
    // The right number only praises.
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kChloridePiece));
    // The two missing chlorides appear one step after the praise here, whereas page 7 draws its
    // missing piece with the praise.
    EXPECT_FALSE(pieceAt(p, p.Shape0[3], kChloridePiece));
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape0[2], kChloridePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape0[3], kChloridePiece));
    EXPECT_FALSE(p.Label3[0].Visible());
    EXPECT_FALSE(p.txtNumberGuess.Visible());
    next(p);
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kChloridePiece));
    // Shape0[3] is expected to show the chloride colour although Shape0[2] no longer does. pieceAt
    // cannot say which piece fills the rectangle, so this does not prove that the old piece was
    // left in place.
    EXPECT_TRUE(pieceAt(p, p.Shape0[3], kChloridePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[0], kAluminiumPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[1], kChloridePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[2], kChloridePiece));
    // Only the question's first words show, clear of the pieces.
    EXPECT_EQ(p.Label3[0].Caption(), QStringLiteral("What is the formula?  "));
    EXPECT_TRUE(p.Label3[0].Visible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(p.Label3[i].Visible());
    // The caption ends in two spaces that leave no mark, so the width is measured without them.
    // The measured pixels times 15 give the page's units, and the text must end no further right
    // than where Shape0[3] begins.
    EXPECT_LE(p.Label3[0].Left() + textWidthPx(p.Label3[0].font(), QStringLiteral("What is the formula?")) * 15,
              p.Shape0[3].Left());
    expectFormulaJudged(p, {"AlCl3", "Al", "Cl", 9});
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT9"));
}

TEST_F(WcftQuestions, Page9TakesTheNameInAnyCaseButExactlyThenTheFormula)
{
    auto& p = open<frmWCFT9>(QStringLiteral("frmWCFT9"));
    EXPECT_TRUE(pieceAt(p, p.Shape0[1], kOxidePiece));
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape0[0], kCalciumPiece));
    next(p);
    EXPECT_TRUE(p.Label3[0].Visible());
    EXPECT_TRUE(hasFocus(p.txtStringGuess));
    EXPECT_FALSE(p.cmdContinue.Enabled());
    // The clue starts with two blank lines, which count: six lines are given and eight() adds two
    // more at the end.
    const QStringList clue = eight({"", "Write the name of the", "POSITIVE ion first,", "followed by the",
                                    "NEGATIVE ion."});
    // A trailing space, a doubled space, a plural, swapped words and half a name. All are at most
    // 14 characters, so the box's limit of 15 cuts none of them short, which the ASSERT_EQ below
    // confirms before submitting.
    for (const char* wrong : {"calcium oxide ", "calcium  oxide", "calcium oxides", "oxide calcium", "calcium"}) {
        p.txtStringGuess.setText(QString());
        type(p.txtStringGuess, QString::fromUtf8(wrong));
        ASSERT_EQ(p.txtStringGuess.Text(), QString::fromUtf8(wrong));
        // Enter submits once: one help box is opened, no more.
        key(p.txtStringGuess, Qt::Key_Return);
        // HelpBox() yields a single box, so a second one opened by the same Enter would go
        // unnoticed. The host's children are counted instead, straight after the key.
        int boxes = 0;
        for (QObject* o : Host::instance().children())
            if (dynamic_cast<frmYellowHelp*>(o))
                ++boxes;
        EXPECT_EQ(boxes, 1) << wrong;
        settle();
        ASSERT_NE(HelpBox(), nullptr) << wrong;
        EXPECT_EQ(HelpBox()->printedLines, clue);
        EXPECT_EQ(p.txtStringGuess.Text(), QString::fromUtf8(wrong));
        EXPECT_TRUE(hasFocus(p.txtStringGuess));
        CloseHelpBox();
        settle();
    }
    // Digits never go in; the sixteenth character does not either.
    p.txtStringGuess.setText(QString());
    // Fifteen keys are typed; the digits 1 and 2 are dropped, which leaves the 13 characters of
    // "calcium oxide". Of "xyz" the x and y then fill places 14 and 15, and the z is refused.
    type(p.txtStringGuess, QStringLiteral("ca1lcium 2oxide"));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("calcium oxide"));
    type(p.txtStringGuess, QStringLiteral("xyz"));
    EXPECT_EQ(p.txtStringGuess.Text(), QStringLiteral("calcium oxidexy"));
    CloseHelpBox();
    Pages::unloadAll();
    settle();
    // A right name closes the question, so each spelling gets a newly opened page. steps() takes
    // it straight to the question.
    for (const char* right : {"CALCIUM OXIDE", "Calcium Oxide", "calcium oxide"}) {
        auto& q = open<frmWCFT9>(QStringLiteral("frmWCFT9"));
        steps(q, frmWCFT9::NameStep);
        type(q.txtStringGuess, QString::fromUtf8(right));
        key(q.txtStringGuess, Qt::Key_Return);
        settle();
        EXPECT_EQ(HelpBox(), nullptr) << right;
        EXPECT_EQ(beeps, 0);
        EXPECT_TRUE(q.lblPraise.Visible()) << right;
        EXPECT_FALSE(q.cmdSubmitStringGuess.Visible());
        EXPECT_TRUE(hasFocus(q.cmdContinue));
        Pages::unloadAll();
        settle();
    }
    // The name is submitted with the button this time, not with Enter, and the page is then
    // followed through to its formula.
    auto& r = open<frmWCFT9>(QStringLiteral("frmWCFT9"));
    steps(r, frmWCFT9::NameStep);
    type(r.txtStringGuess, QStringLiteral("calcium oxide"));
    click(r.cmdSubmitStringGuess);
    next(r);
    EXPECT_FALSE(r.txtStringGuess.Visible());
    EXPECT_FALSE(r.lblPraise.Visible());
    EXPECT_FALSE(pieceAt(r, r.Shape0[1], kOxidePiece));
    EXPECT_TRUE(pieceAt(r, r.Shape1[1], kOxidePiece));
    EXPECT_TRUE(pieceAt(r, r.Shape1[0], kCalciumPiece));
    EXPECT_EQ(r.Label3[0].Caption(), QStringLiteral("What is the formula?  "));
    EXPECT_TRUE(r.Label3[0].Visible());
    expectFormulaJudged(r, {"CaO", "Ca", "O", 1});
    next(r);
    EXPECT_EQ(currentName(), orMenu("frmWCFT10"));
}

TEST_F(WcftQuestions, Page10BuildsAluminiumOxideInAnyOrderAndRefusesAFullKind)
{
    using Clicks = std::vector<int>;
    // Button 0 adds an aluminium and button 1 an oxide. One of each is already drawn, so one click
    // on 0 and two on 1 give 1 + 1 = 2 aluminium and 1 + 2 = 3 oxide ions.
    const Clicks orders[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    for (const Clicks& order : orders) {
        auto& p = open<frmWCFT10>(QStringLiteral("frmWCFT10"));
        EXPECT_FALSE(p.cmdContinue.Enabled());
        EXPECT_TRUE(p.CmdAnswer[0].Visible());
        EXPECT_TRUE(p.CmdAnswer[1].Visible());
        EXPECT_TRUE(pieceAt(p, p.OShape[0], kOxidePiece));
        EXPECT_TRUE(pieceAt(p, p.alShape[0], kAluminiumPiece));
        expectJoined(p.title[0]);
        for (std::size_t k = 0; k < order.size(); ++k) {
            // Checked before each click, so the praise can only come from the third one, whatever
            // the order.
            EXPECT_FALSE(p.lblPraise.Visible());
            click(p.CmdAnswer[order[k]]);
            settle();
        }
        EXPECT_EQ(p.AlCount, 2);
        EXPECT_EQ(p.OxideCount, 3);
        EXPECT_TRUE(pieceAt(p, p.alShape[1], kAluminiumPiece));
        EXPECT_TRUE(pieceAt(p, p.OShape[1], kOxidePiece));
        EXPECT_TRUE(pieceAt(p, p.OShape[2], kOxidePiece));
        EXPECT_TRUE(p.lblPraise.Visible());
        EXPECT_FALSE(p.CmdAnswer[0].Visible());
        EXPECT_FALSE(p.CmdAnswer[1].Visible());
        EXPECT_TRUE(p.cmdContinue.Enabled());
        EXPECT_TRUE(hasFocus(p.cmdContinue));
        Pages::unloadAll();
        settle();
    }

    auto& p = open<frmWCFT10>(QStringLiteral("frmWCFT10"));
    click(p.CmdAnswer[0]);
    settle();
    EXPECT_EQ(HelpBox(), nullptr);
    settle();
    // The first click has already brought the aluminium count to its limit of 2. This second one
    // must be refused with a clue and leave the count alone.
    click(p.CmdAnswer[0]);
    settle();
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->printedLines, eight({"There's", "already  ", "enough ", "aluminium", "ions!"}));
    // The clue takes its size from a placeholder on the page. The margin of 15 is one pixel in the
    // page's units, enough for rounding.
    EXPECT_NEAR(HelpBox()->Width(), p.ShapeClueBox1.Width(), 15);
    EXPECT_EQ(HelpBox()->FontSize(), 30);
    EXPECT_EQ(p.AlCount, 2);
    CloseHelpBox();
    click(p.CmdAnswer[1]);
    click(p.CmdAnswer[1]);
    settle();
    // The picture is complete: the builder's buttons are gone.
    EXPECT_FALSE(p.CmdAnswer[1].Visible());
    Pages::unloadAll();
    settle();

    auto& q = open<frmWCFT10>(QStringLiteral("frmWCFT10"));
    // From the one oxide already drawn, two clicks reach 3 and the third is one too many. The
    // aluminium is still missing, so there is neither praise nor Continue.
    for (int k = 0; k < 3; ++k) {
        click(q.CmdAnswer[1]);
        settle();
    }
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->printedLines, eight({"There's", "already  ", "enough", "oxide ions!"}));
    EXPECT_NEAR(HelpBox()->Height(), q.ShapeClueBox2.Height(), 15);
    EXPECT_EQ(q.OxideCount, 3);
    EXPECT_FALSE(q.lblPraise.Visible());
    EXPECT_FALSE(q.cmdContinue.Enabled());
    CloseHelpBox();
    // A refused click must not spoil the picture: the one aluminium still missing completes it.
    click(q.CmdAnswer[0]);
    settle();
    ASSERT_TRUE(q.cmdContinue.Enabled());
    next(q);
    EXPECT_FALSE(q.lblPraise.Visible());
    EXPECT_TRUE(q.Label3.Visible());
    expectFormulaJudged(q, {"Al2O3", "Al", "O", 11});
    next(q);
    EXPECT_EQ(currentName(), orMenu("frmWCFT11"));
}

TEST_F(WcftQuestions, Page13ExplainsTheBracketsWithItsBlinkingTwo)
{
    auto& p = open<frmWCFT13>(QStringLiteral("frmWCFT13"));
    EXPECT_TRUE(pieceAt(p, p.Shape0[1], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape0[0], kCalciumPiece));
    next(p);
    EXPECT_EQ(sentence(p.question[0]) + QStringLiteral(" ") + sentence(p.questionEnd[0]),
              QStringLiteral("how many hydroxide ions are needed for each calcium?"));
    expectNumberAsked(p, p);
    expectNumberJudged(p, QStringLiteral("2"),
                       {"How many single", "negative charges", "are needed to cancel", "2", "positive charges?"});
    // On this page the second hydroxide is drawn with the praise, so it is checked before stepping
    // on.
    EXPECT_TRUE(pieceAt(p, p.Shape0[2], kHydroxidePiece));
    next(p);
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[0], kCalciumPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[1], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[2], kHydroxidePiece));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    next(p);
    EXPECT_TRUE(p.cmdContinue.Enabled());
    for (Label& l : p.Label5)
        EXPECT_TRUE(l.Visible());
    EXPECT_EQ(p.Label5[1].Caption(), QStringLiteral("(OH)"));
    EXPECT_DOUBLE_EQ(p.Label5[2].Left(), p.Label5[1].Left() + p.Label5[1].Width());
    ASSERT_TRUE(p.Timer1.isRunning());
    EXPECT_EQ(p.Timer1.Interval(), 200);
    // The handler is called directly, so the blink is tested without waiting out the 200 ms
    // interval. One call hides the "2".
    p.Timer1_Timer();
    EXPECT_FALSE(p.Label5[2].Visible());
    next(p);
    ASSERT_NE(HelpBox(), nullptr);
    // value() gives an empty string when the list is too short, so a missing line fails the
    // comparison and does not stop the program.
    EXPECT_EQ(HelpBox()->printedLines.value(0), QStringLiteral("Note the brackets"));
    EXPECT_EQ(HelpBox()->printedLines.value(6), QStringLiteral("and one hydrogen."));
    EXPECT_TRUE(p.cmdContinue.Enabled());
    // Stepping on while the "2" is hidden leaves it shown for good.
    next(p);
    ASSERT_NE(HelpBox(), nullptr);
    EXPECT_EQ(HelpBox()->printedLines.value(2), QStringLiteral("CaOH2"));
    EXPECT_FALSE(p.Timer1.isRunning());
    EXPECT_TRUE(p.Label5[2].Visible());
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT14"));
    Pages::unloadAll();
    settle();

    // And while it is shown; leaving while it blinks stops the timer.
    auto& q = open<frmWCFT13>(QStringLiteral("frmWCFT13"));
    next(q);
    answerNumber(q, QStringLiteral("2"));
    steps(q, 2);
    // The first call hides the "2" and the second shows it again, so this run reaches the last
    // step from the other blink state.
    q.Timer1_Timer();
    q.Timer1_Timer();
    steps(q, 2);
    EXPECT_TRUE(q.Label5[2].Visible());
    CloseHelpBox();
    Pages::unloadAll();
    settle();
    auto& r = open<frmWCFT13>(QStringLiteral("frmWCFT13"));
    next(r);
    answerNumber(r, QStringLiteral("2"));
    steps(r, 2);
    ASSERT_TRUE(r.Timer1.isRunning());
    // The timer has to stop in the click itself. It is read before settle(), because the page that
    // owns it may be gone afterwards.
    click(r.cmdGoFast);
    EXPECT_FALSE(r.Timer1.isRunning());
    settle();
}

TEST_F(WcftQuestions, Page14DrawsTheMissingHydroxidesOnTheNextContinue)
{
    auto& p = open<frmWCFT14>(QStringLiteral("frmWCFT14"));
    EXPECT_TRUE(pieceAt(p, p.Shape0[1], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape0[0], kAluminiumPiece));
    next(p);
    EXPECT_EQ(sentence(p.question[0]) + QStringLiteral(" ") + sentence(p.questionEnd[0]),
              QStringLiteral("how many hydroxide ions are needed for each aluminium?"));
    expectNumberAsked(p, p);
    // A wrong number is tried first on its own, because expectNumberJudged checks the clue's lines
    // but not its size, place or font.
    answerNumber(p, QStringLiteral("4"));
    ASSERT_NE(HelpBox(), nullptr);
    // This page's clue lies over its own corner of the page.
    EXPECT_NEAR(HelpBox()->Width(), p.ShapeClueBox1.Width(), 15);
    EXPECT_NEAR(HelpBox()->Height(), p.ShapeClueBox1.Height(), 15);
    EXPECT_EQ(HelpBox()->FontSize(), 30);
    CloseHelpBox();
    expectNumberJudged(p, QStringLiteral("3"),
                       {"How many single", "negative charges", "are needed to cancel", "3", "positive charges?"});
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kHydroxidePiece));
    // As on page 8, the missing pieces wait for the Continue after the praise.
    next(p);
    EXPECT_TRUE(pieceAt(p, p.Shape0[2], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape0[3], kHydroxidePiece));
    EXPECT_FALSE(p.Label3[0].Visible());
    next(p);
    EXPECT_FALSE(pieceAt(p, p.Shape0[2], kHydroxidePiece));
    EXPECT_TRUE(pieceAt(p, p.Shape1[0], kAluminiumPiece));
    EXPECT_TRUE(pieceAt(p, p.Shape0[3], kHydroxidePiece));
    EXPECT_FALSE(p.Label1[0].Visible());
    EXPECT_TRUE(p.Label1[1].Visible());
    EXPECT_TRUE(p.Label5.Visible());
    // The wrong cases are "al(oh)3" and "AL(OH)3": the brackets stay right and only the letter
    // case is off.
    expectFormulaJudged(p, {"Al(OH)3", "Al", "OH", 10});
    next(p);
    EXPECT_EQ(currentName(), orMenu("frmWCFT15"));
}

TEST_F(WcftQuestions, AClueStillOpenGoesWithThePageLeft)
{
    auto& p = open<frmWCFT14>(QStringLiteral("frmWCFT14"));
    next(p);
    // Page 14 wants 3, so 2 leaves a clue open. Going back must close it together with the page.
    answerNumber(p, QStringLiteral("2"));
    ASSERT_NE(HelpBox(), nullptr);
    p.cmdGoBack_Click();
    settle();
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_EQ(currentName(), QStringLiteral("frmWCFT13"));

    auto& q = open<frmWCFT7>(QStringLiteral("frmWCFT7"));
    // Two steps reach the number question. The right answer there and two more steps reach the
    // formula, where "NaO" lacks its 2 and leaves both a clue open and the cursor timer running.
    steps(q, 2);
    answerNumber(q, QStringLiteral("2"));
    steps(q, 2);
    answerFormula(q, QStringLiteral("NaO"));
    ASSERT_NE(HelpBox(), nullptr);
    // The timer belongs to the page, so it is read after Quit but before settle(), which may
    // remove the page.
    Timer& cursor = q.tmrCursor;
    ASSERT_TRUE(cursor.isRunning());
    q.cmdQuit_Click();
    EXPECT_FALSE(cursor.isRunning());
    settle();
    EXPECT_EQ(HelpBox(), nullptr);
    EXPECT_EQ(currentName(), QStringLiteral("MainMenu"));
}
