#include "formulas/quiz_score_page.h"
#include "shell/page_design.h"

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/model/element_quiz_logic.h"
#include "shell/layout.h"
#include "shell/palette.h"

using namespace forms;

namespace {

constexpr double kScoreWidth = 8100;
constexpr double kScoreHeight = 5820;
constexpr Colour kScoreBack = 0x004000;

} // namespace

QuizScorePage::QuizScorePage(const QString& name, double topOverQuiz)
    : OwnedPopup(name, kScoreWidth, kScoreHeight)
{
    setCaption(QStringLiteral("What do you want to do now??"));
    setBackColor(kScoreBack);
    // Across the middle of the screen, where the quiz page asks its question.
    centrePopup(*this, topOverQuiz);

    styleLabel(Label2, QString(), 20.25, palette::White);
    Label2.Move(1080, 240, 5895, 1920);
    Label2.setVisible(false);
    // The two captions of a perfect score are painted on the page in
    // rainbow letters at their places; the labels themselves are only the
    // templates, since a label would cover what is painted under it.
    styleLabel(lblColor, QStringLiteral("** Congratulations **"), 24, palette::Yellow);
    lblColor.Move(300, 480, 7500, 615);
    lblColor.setVisible(false);
    styleLabel(lblColor2, QStringLiteral("** A perfect score **"), 24, palette::Yellow);
    lblColor2.Move(300, 1320, 7500, 615);
    lblColor2.setVisible(false);

    design::timer(Timer1, 80, [this] { Timer1_Timer(); });

    styleLabel(Label1, QStringLiteral("Do you want to . . ."), 20.25, palette::Cyan);
    Label1.Move(1080, 2160, 5895, 495);

    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command1.add(i);
        styleButton(b, QString(), palette::LightGreen, 20.25, 6015, 1095);
        b.Move(1043, 2760 + i * 1215);
        b.setTabIndex(i);
    }
    Command1.Click = [this](int i) { Command1_Click(i); };
}

void QuizScorePage::Form_Load()
{
    const formulas::ScoreReport r = formulas::scoreReport(handOver().score, ProgramRandom());
    Label2.setCaption(QString::fromStdString(r.text));
    Label2.setVisible(r.showText);
    rainbow_ = r.showRainbow;
    if (rainbow_) {
        paintRainbow();
        Timer1.setEnabled(true);
    }
}

void QuizScorePage::Timer1_Timer() { paintRainbow(); }

void QuizScorePage::paintRainbow()
{
    for (Label* l : {&lblColor, &lblColor2})
        PaintRainbowCaption(*this, *l);
}

void QuizScorePage::Command1_Click(int index)
{
    if (!claimAction())
        return;
    run(index == 0 ? handOver().continueQuiz : handOver().secondChoice);
    Unload();
}

void QuizScorePage::Form_Deactivate()
{
    if (!claimAction())
        return;
    run(handOver().continueQuiz);
    Unload();
}
