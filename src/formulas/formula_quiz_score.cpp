#include "formulas/formula_quiz_score.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/model/formula_quiz_logic.h"
#include "shell/answer_boxes.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

REGISTER_PAGE(frmFormulaQuizScore);

namespace {

constexpr double kWidth = 8100;
constexpr double kHeight = 5820;

void placeLabel(Label& l, const QString& caption, double size, Colour colour, double left, double top,
                double width, double height)
{
    ::styleLabel(l, caption, size, colour);
    l.Move(left, top, width, height);
}

} // namespace

frmFormulaQuizScore::frmFormulaQuizScore() : OwnedPopup(QStringLiteral("frmFormulaQuizScore"), kWidth, kHeight)
{
    setCaption(QStringLiteral("Formula Quiz Score - What do you want to do now??"));
    setBackColor(palette::Plum);
    // In the middle of the screen, over the quiz page.
    centrePopup(*this);

    placeLabel(Label2, QString(), 20.25, palette::White, 1080, 240, 5895, 2055);
    Label2.setVisible(false);
    // The two captions of a perfect set are only places: the timer paints
    // their letters in changing colours there, which a label's own caption
    // would cover.
    placeLabel(lblColor, QStringLiteral("** Congratulations **"), 24, palette::White, 1080, 480, 5895, 615);
    lblColor.setVisible(false);
    placeLabel(lblColor2, QStringLiteral("** A perfect score **"), 24, palette::White, 1080, 1200, 5895, 615);
    lblColor2.setVisible(false);
    // Wide and tall enough for five scores and the news of a new level.
    placeLabel(lblScores, QString(), 20.25, palette::Yellow, 150, 2040, 7800, 1695);
    placeLabel(Label1, QStringLiteral("Do you want to . . ."), 20.25, palette::White, 600, 3780, 6855, 495);

    const char* captions[2] = {"continue Formula Quiz", "    return to    Main Menu"};
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command1.add(i);
        styleButton(b, QString::fromUtf8(captions[i]), palette::Magenta, 20.25, 3015, 1095);
        b.Move(i == 0 ? 720 : 4365, 4320);
        b.setTabIndex(i);
    }
    Command1.Click = [this](int i) { Command1_Click(i); };

    design::timer(Timer1, 80, [this] { Timer1_Timer(); });
}

void frmFormulaQuizScore::Form_Load()
{
    formulas::FormulaQuiz& quiz = formulas::formulaQuizModule();
    const int n = quiz.CluesFor5Tests;
    // Praise opens the text of a good set only, so it is drawn only then.
    const QString praise = n >= 1 && n <= 3 ? RandomPraise() : QString();
    const formulas::SetScore score = quiz.scoreSet(praise.toStdString());
    if (score.perfect) {
        Timer1.setEnabled(true);
        Timer1_Timer();
    } else {
        Label2.setCaption(QString::fromStdString(score.resultText));
        Label2.setVisible(true);
    }
    if (score.newLevel != score.oldLevel && handOver().showLevel)
        handOver().showLevel(score.newLevel);
    lblScores.setCaption(QString::fromStdString(score.scoresText));
}

void frmFormulaQuizScore::act(int index)
{
    if (!claimAction())
        return;
    run(index == 0 ? handOver().continueQuiz : handOver().toMenu);
    Unload();
}

void frmFormulaQuizScore::Command1_Click(int index) { act(index); }

// Clicking the quiz page, or anywhere away from this page, goes on as
// "continue Formula Quiz" does.
void frmFormulaQuizScore::Form_Deactivate() { act(0); }

void frmFormulaQuizScore::Timer1_Timer()
{
    PaintRainbowCaption(*this, lblColor);
    PaintRainbowCaption(*this, lblColor2);
}
