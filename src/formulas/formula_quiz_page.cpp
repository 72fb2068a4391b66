/*
 * Lays out the controls once in the constructor, then drives a loop of questions whose rules and
 * answers are held by the module behind formulaQuizModule(). Form_Load opens the quiz, and
 * NextFormulaQuestion has the module draw a compound and shows its two names. Submit goes through
 * CheckQuizFormula, which turns the module's response into praise, pieces drawn on the form or a
 * help box. A right answer leads on through Continue, and a finished set through cmd5Done to the
 * score page, which comes back by callbacks. PrepareFormulaEntry runs before NextFormulaQuestion
 * on each of these paths.
 */
#include "formulas/formula_quiz_page.h"

#include "chemtext/draw_ions.h"
#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/formula_entry.h"
#include "formulas/model/formula_model.h"
#include "formulas/model/formula_quiz_logic.h"
#include "formulas/formula_quiz_score.h"
#include "shell/model/contrast.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;
using formulas::formulaQuizModule;

REGISTER_PAGE(frmformulaQuiz);

namespace {

// The page is drawn in pixels; its design is measured in twips.
constexpr double px(double twips) { return twips / kTwipsPerPixel; }


// Place and size come in twips and are converted here; the font size is handed on as given.
void placeLabel(Label& l, const QString& caption, double size, Colour colour, double left, double top,
                double width, double height)
{
    ::styleLabel(l, caption, size, colour);
    l.Move(px(left), px(top), px(width), px(height));
}

// The square only marks where a piece goes, so it stays hidden; DrawIon is given the shape itself.
void placeSquare(Shape& s, const formulas::SquarePlace& place)
{
    s.setShape(ShapeKind::Square);
    s.Move(px(place.left), px(place.top), px(place.side), px(place.side));
    s.setVisible(false);
}

// The model names a control array as text, so its strings must match the names given to shpA to
// shpE in the class.
Shape& placeholder(frmformulaQuiz& page, const formulas::ModelPiece& piece)
{
    return page.shapes(QString::fromStdString(piece.placeholder))[piece.index];
}

} // namespace

frmformulaQuiz::frmformulaQuiz() : Form(QStringLiteral("frmformulaQuiz"))
{
    setScaleMode(ScaleMode::Pixels);
    setCaption(QStringLiteral("Writing Formula Quiz"));
    setBackColor(palette::Black);
    setAutoRedraw(true);

    placeLabel(Label1, QStringLiteral("What is the formula of"), 27.75, palette::PaleMagenta, 3728, 1350, 8175, 735);
    // The compound's name: the three are lined up on their span for each
    // question, so their design widths only set the middle of the row.
    placeLabel(lblCation, QString(), 48, palette::White, 3308, 1950, 4335, 1215);
    placeLabel(lblSpace, QStringLiteral(" "), 48, palette::White, 7748, 1830, 495, 1215);
    placeLabel(lblAnion, QString(), 48, palette::White, 8348, 1950, 3975, 1215);

    // The level names share one middle, clear of their ticks.
    placeLabel(Label3, QStringLiteral("easy"), 18, palette::DarkGreen, 2580, 8760, 975, 495);
    // Left plus half the width gives 3067.5 twips for each level name: 2580 + 487.5, 2340 + 727.5
    // and 2400 + 667.5. A changed width needs a changed left edge too.
    placeLabel(Label4, QStringLiteral("medium"), 18, palette::DarkGreen, 2340, 7860, 1455, 495);
    placeLabel(Label5, QStringLiteral("difficult"), 18, palette::DarkGreen, 2400, 6960, 1335, 495);
    // Listed from the bottom up: index 0 is the lowest tick, beside "easy", so index i stands for
    // level i + 1.
    const double tickTops[3] = {8400, 7560, 6600};
    for (int i = 0; i < 3; ++i) {
        Image& tick = ImageTick.add(i);
        tick.Move(px(2160), px(tickTops[i]), px(360), px(510));
        tick.setPicture(Picture::load(QStringLiteral(":/assets/quizzes/tick.svg")));
        tick.setVisible(i == 0);
    }

    // The upper bounds are inclusive, giving 2, 3, 4, 3 and 5 squares. They have to cover every
    // index that formulaModelPieces can return for the array.
    for (int i = 0; i <= 1; ++i)
        placeSquare(shpA.add(i), formulas::placeholderPlace("shpA", i));
    for (int i = 0; i <= 2; ++i)
        placeSquare(shpB.add(i), formulas::placeholderPlace("shpB", i));
    for (int i = 0; i <= 3; ++i)
        placeSquare(shpC.add(i), formulas::placeholderPlace("shpC", i));
    for (int i = 0; i <= 2; ++i)
        placeSquare(shpD.add(i), formulas::placeholderPlace("shpD", i));
    for (int i = 0; i <= 4; ++i)
        placeSquare(shpE.add(i), formulas::placeholderPlace("shpE", i));
    placeSquare(shpCatClue, formulas::placeholderPlace("shpCatClue"));
    placeSquare(shpAnClue, formulas::placeholderPlace("shpAnClue"));

    placeLabel(lblPraise, QString(), 30, palette::Orange, 5288, 6150, 5055, 975);
    lblPraise.setVisible(false);

    picFormulaGuess.Move(px(4920), px(7200), px(5895), px(1815));
    picFormulaGuess.setBackColor(palette::PaleMagenta);
    picFormulaGuess.setDrawFont(palette::times(60));
    picFormulaGuess.setTabStop(false);
    picFormulaGuess.setVisible(false);

    // Lies wholly within the display: its right edge is 10388 + 375 = 10763, the display's 4920 +
    // 5895 = 10815.
    txtFormulaGuess.Move(px(10388), px(7230), px(375), px(315));
    // The box only takes the keys; what the student sees is the display in
    // front of it.
    txtFormulaGuess.ZOrder(1);
    txtFormulaGuess.setFont(palette::times(8.25));
    txtFormulaGuess.setBackColor(palette::LightOrange);
    txtFormulaGuess.setTabIndex(0);

    styleButton(cmdSubmitFormulaGuess, QStringLiteral("Submit Formula"), palette::LightMagenta, 14.25, px(1815), px(1095));
    cmdSubmitFormulaGuess.Move(px(11468), px(7590));
    cmdSubmitFormulaGuess.setTabIndex(1);
    cmdSubmitFormulaGuess.setVisible(false);

    // Continue and "Finished" take Submit's place when the page loads; only
    // the one that applies is ever shown there.
    styleButton(cmdContinue, QStringLiteral("Click Me or Press Enter"), palette::DarkCyan, 14.25, px(1815), px(1095));
    cmdContinue.setTabIndex(2);
    cmdContinue.setVisible(false);
    styleButton(cmd5Done, QStringLiteral("Finished 5 Formulae!"), palette::Green, 14.25, px(1815), px(1095));
    cmd5Done.setTabIndex(3);
    cmd5Done.setVisible(false);

    styleButton(cmdQuit, QStringLiteral("Quit"), palette::DarkRed, 14.25, px(1095), px(615));
    cmdQuit.setTabIndex(4);

    // Each tick goes to FormulaCursorTick. A right answer stops the timer and the next question
    // starts it again.
    tmrCursor.setInterval(300);
    tmrCursor.setEnabled(true);

    // The handlers capture this, which holds because the controls are members of the page and go
    // when it goes.
    cmdSubmitFormulaGuess.Click = [this] { cmdSubmitFormulaGuess_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmd5Done.Click = [this] { cmd5Done_Click(); };
    cmdQuit.Click = [this] { cmdQuit_Click(); };
    picFormulaGuess.Click = [this] { picFormulaGuess_Click(); };
    txtFormulaGuess.Click = [this] { txtFormulaGuess_Click(); };
    txtFormulaGuess.KeyDown = [this](int& k, int shift) { txtFormulaGuess_KeyDown(k, shift); };
    txtFormulaGuess.KeyPress = [this](int& k) { txtFormulaGuess_KeyPress(k); };
    tmrCursor.Tick = [this] { tmrCursor_Timer(); };
}

void frmformulaQuiz::Form_Load()
{
    LayOutPage(*this);
    // The first question gives the formula box the focus.
    Show();
    // Left and Top are read after LayOutPage, so both buttons follow wherever Submit stands by
    // then.
    cmd5Done.Move(cmdSubmitFormulaGuess.Left(), cmdSubmitFormulaGuess.Top());
    cmdContinue.Move(cmdSubmitFormulaGuess.Left(), cmdSubmitFormulaGuess.Top());
    Randomize();
    formulaQuizModule().openQuiz();
    // The tick is set from a constant, not read from the module, so it is true only while openQuiz
    // starts at level 1.
    showLevel(1);
    formulas::PrepareFormulaEntry(*this);
    NextFormulaQuestion(*this);
}

void frmformulaQuiz::Form_Unload()
{
    CloseHelpBox();
    // A score page standing over this page has nothing left to act on.
    closePopup(scorePage_);
}

// The ticks are left alone here: the score page has already reported a change of level through its
// showLevel callback.
void frmformulaQuiz::StartAgain()
{
    formulaQuizModule().startAgain();
    formulas::PrepareFormulaEntry(*this);
    NextFormulaQuestion(*this);
}

// Levels run from 1 to 3: level 2 shows ImageTick[1]. A number outside that range hides all three
// ticks.
void frmformulaQuiz::showLevel(int level)
{
    for (int i = 0; i < 3; ++i)
        ImageTick[i].setVisible(i == level - 1);
}

void frmformulaQuiz::cmdSubmitFormulaGuess_Click()
{
    CheckQuizFormula(*this, QString::fromStdString(formulaQuizModule().FormulaAnswer));
}

void frmformulaQuiz::cmdContinue_Click()
{
    // NextFormulaQuestion does not itself bring back the text box that a right answer disabled and
    // hid, so the entry is prepared first.
    formulas::PrepareFormulaEntry(*this);
    NextFormulaQuestion(*this);
}

void frmformulaQuiz::cmd5Done_Click()
{
    cmd5Done.setVisible(false);
    // The callbacks fill FormulaScoreHandOver in the order of its fields: next set, main menu, new
    // level.
    scorePage_ = frmFormulaQuizScore::open<frmFormulaQuizScore>(
        QStringLiteral("frmFormulaQuizScore"),
        {whileLoaded(*this, [this] { StartAgain(); }), whileLoaded(*this, [this] { goTo(QStringLiteral("MainMenu")); }),
         [page = QPointer<frmformulaQuiz>(this)](int level) {
             // The QPointer covers a page already destroyed, isUnloaded one that is closed but
             // still exists.
             if (page && !page->isUnloaded())
                 page->showLevel(level);
         }});
}

void frmformulaQuiz::cmdQuit_Click() { goTo(QStringLiteral("MainMenu")); }

void frmformulaQuiz::picFormulaGuess_Click() { formulas::FormulaDisplayClick(*this); }
void frmformulaQuiz::txtFormulaGuess_Click() { formulas::FormulaTextClick(*this); }
// The key travels by reference here and in KeyPress, so the entry code can change it before the
// text box acts on it.
void frmformulaQuiz::txtFormulaGuess_KeyDown(int& keyCode, int) { formulas::FormulaKeyDown(keyCode); }
void frmformulaQuiz::txtFormulaGuess_KeyPress(int& keyAscii) { formulas::FormulaKeyPress(*this, keyAscii); }
void frmformulaQuiz::tmrCursor_Timer() { formulas::FormulaCursorTick(*this); }

void NextFormulaQuestion(frmformulaQuiz& page)
{
    formulas::FormulaQuiz& quiz = formulaQuizModule();
    page.Cls();
    page.lblPraise.setVisible(false);
    page.picFormulaGuess.Cls();
    // Continue stands where Submit does: it stays out of sight while the
    // question is open.
    page.cmdContinue.setVisible(false);

    // Must come before the ions are read below, since the draw decides which compound they belong
    // to.
    quiz.nextFormulaQuestion(ProgramRandom());

    const chemtext::IonPiece& cation = quiz.cation();
    const chemtext::IonPiece& anion = quiz.anion();
    page.lblCation.setCaption(QString::fromStdString(cation.IonName));
    page.lblSpace.setCaption(QStringLiteral(" "));
    page.lblAnion.setCaption(QString::fromStdString(anion.IonName));
    // The ions' names in their pieces' colours, ammonium's and copper's
    // blue lightened so they read on the black page.
    page.lblCation.setForeColor(palette::wordColourOnBlack(cation.Colour));
    page.lblAnion.setForeColor(palette::wordColourOnBlack(anion.Colour));
    // Runs once the captions are set, because the row is lined up on the span of the names now
    // shown.
    JoinLabels3(page, page.lblCation, page.lblSpace, page.lblAnion, 2);

    page.tmrCursor.setEnabled(true);
}

// Clears the form first, so clue pieces from earlier tries do not show through the model.
void DrawFormulaModel(frmformulaQuiz& page)
{
    formulas::FormulaQuiz& quiz = formulaQuizModule();
    page.Cls();
    for (const formulas::ModelPiece& piece : formulas::formulaModelPieces(quiz.FormulaType)) {
        chemtext::IonPiece& ion = piece.isCation ? quiz.cation() : quiz.anion();
        // Pieces of the same ion share one object in the module, so the connector is set just
        // before each piece is drawn. The last value stays in the ion afterwards.
        ion.Connector = piece.connector;
        chemtext::DrawIon(page, ion, placeholder(page, piece));
    }
}

namespace {

// Does not clear the form, so a piece shown for an earlier try stays beside the new one. The
// connector is fixed at 1 here; DrawFormulaModel sets its own for each piece.
void drawSinglePiece(frmformulaQuiz& page, bool cation)
{
    formulas::FormulaQuiz& quiz = formulaQuizModule();
    chemtext::IonPiece& ion = cation ? quiz.cation() : quiz.anion();
    ion.Connector = 1;
    chemtext::DrawIon(page, ion, cation ? page.shpCatClue : page.shpAnClue);
}

} // namespace

// The module judges the text and picks the response; the page only carries it out. The first
// switch deals with right answers and returns, so the second sees only wrong ones.
void CheckQuizFormula(frmformulaQuiz& page, const QString& expected)
{
    formulas::FormulaQuiz& quiz = formulaQuizModule();
    // The module keeps the answer the page passes; it checks against that.
    quiz.FormulaAnswer = expected.toStdString();
    const formulas::QuizAnswer answer = quiz.checkQuizFormula(page.txtFormulaGuess.Text().toStdString(),
                                                              ProgramRandom());
    switch (answer.response) {
    case formulas::QuizResponse::Right:
    case formulas::QuizResponse::SetFinished:
        // Erasing the cursor is not enough: a later tick could draw it again in the finished
        // formula.
        page.tmrCursor.setEnabled(false);
        formulas::EraseFormulaCursor(page.picFormulaGuess);
        page.lblPraise.setCaption(RandomPraise());
        page.lblPraise.setVisible(true);
        page.cmdSubmitFormulaGuess.setVisible(false);
        page.cmdContinue.setVisible(true);
        page.cmdContinue.setEnabled(true);
        // Continue takes the focus before the text box is disabled, so the focus does not wander
        // to another control and Enter works at once.
        page.cmdContinue.SetFocus();
        page.txtFormulaGuess.setEnabled(false);
        page.txtFormulaGuess.setVisible(false);
        DrawFormulaModel(page);
        // The fifth right answer swaps the Continue button just shown for cmd5Done in the same
        // place. Continue is disabled as well, which is why the branch above enables it each time.
        if (answer.response == formulas::QuizResponse::SetFinished) {
            page.cmdContinue.setVisible(false);
            page.cmdContinue.setEnabled(false);
            page.cmd5Done.setVisible(true);
            page.cmd5Done.setEnabled(true);
            page.cmd5Done.SetFocus();
        }
        return;
    default:
        break;
    }
    // The focus goes back to the formula box first: a help box opened
    // before it would lose its activation at once and close.
    page.tmrCursor.setEnabled(true);
    page.txtFormulaGuess.SetFocus();
    switch (answer.response) {
    case formulas::QuizResponse::ShowCationPiece:
        drawSinglePiece(page, true);
        break;
    case formulas::QuizResponse::ShowAnionPiece:
        drawSinglePiece(page, false);
        break;
    case formulas::QuizResponse::ShowModel:
        DrawFormulaModel(page);
        break;
    // Only the help box opens here; whatever is drawn on the form stays.
    case formulas::QuizResponse::ShowDiagnosis:
        ShowHelpBox(answer.clue.lines);
        break;
    default:
        break;
    }
}
